import enum

from moneda import catastro as catastro
from moneda import clasico as clasico
from moneda import cuenta as cuenta
from moneda import cups as cups
from moneda import iban as iban
from moneda import isbn as isbn
from moneda import iva as iva
from moneda import nif as nif
from moneda import palabras as palabras
from moneda import verifactu as verifactu

class Motivo(enum.IntEnum):
    valido = 0
    caracter = 1
    largo = 2
    forma = 3
    control = 4

class NoValido(ValueError):
    motivo: Motivo
    veredicto: object

__all__ = ["Motivo", "NoValido", "catastro", "clasico", "cuenta", "cups", "iban", "isbn", "iva",
           "nif", "palabras", "verifactu"]
