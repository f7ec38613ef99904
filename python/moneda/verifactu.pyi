import datetime
import decimal
import enum
from typing import Literal, Union

class FalloRegistro(enum.IntEnum):
    ninguno = 0
    nif_emisor = 1
    num_serie = 2
    fecha_expedicion = 3
    tipo_factura = 4
    cuota_total = 5
    importe_total = 6
    huella_anterior = 7
    generado = 8
    nif_productor = 9
    id_sistema = 10
    version = 11
    numero_instalacion = 12
    nif_obligado = 13
    tipo_evento = 14

class FalloCadena(enum.IntEnum):
    ninguno = 0
    lectura = 1
    campo = 2
    encadenamiento = 3
    huella = 4

class SistemaQR(enum.IntEnum):
    verificable = 0
    no_verificable = 1

class EntornoQR(enum.IntEnum):
    produccion = 0
    pruebas = 1

# An amount: int hundredths, a Decimal of euros (two decimals at most) or its text; never a float.
_Importe = Union[int, decimal.Decimal, str]
# The invoice's date, or its text DD-MM-AAAA.
_Fecha = Union[datetime.date, str]
# The moment of generation with its zone, or its text AAAA-MM-DDThh:mm:ss+hh:mm.
_Momento = Union[datetime.datetime, str]
_Sistema = Union[SistemaQR, Literal["verificable", "no_verificable"]]
_Entorno = Union[EntornoQR, Literal["produccion", "pruebas"]]

class RegistroAlta:
    def __init__(self, *, nif_emisor: str, num_serie: str, fecha_expedicion: _Fecha,
                 tipo_factura: str, cuota_total: _Importe, importe_total: _Importe,
                 generado: _Momento, huella_anterior: str = "") -> None: ...
    @property
    def nif_emisor(self) -> str: ...
    @property
    def num_serie(self) -> str: ...
    @property
    def fecha_expedicion(self) -> datetime.date: ...
    @property
    def tipo_factura(self) -> str: ...
    @property
    def cuota_total(self) -> int: ...
    @property
    def importe_total(self) -> int: ...
    @property
    def huella_anterior(self) -> str: ...
    @property
    def generado(self) -> datetime.datetime: ...

class RegistroAnulacion:
    def __init__(self, *, nif_emisor: str, num_serie: str, fecha_expedicion: _Fecha,
                 generado: _Momento, huella_anterior: str = "") -> None: ...
    @property
    def nif_emisor(self) -> str: ...
    @property
    def num_serie(self) -> str: ...
    @property
    def fecha_expedicion(self) -> datetime.date: ...
    @property
    def huella_anterior(self) -> str: ...
    @property
    def generado(self) -> datetime.datetime: ...

class RegistroEvento:
    def __init__(self, *, nif_productor: str = "", id_productor: str = "", id_sistema: str,
                 version: str, numero_instalacion: str, nif_obligado: str, tipo_evento: str,
                 generado: _Momento, huella_evento_anterior: str = "") -> None: ...
    @property
    def nif_productor(self) -> str: ...
    @property
    def id_productor(self) -> str: ...
    @property
    def id_sistema(self) -> str: ...
    @property
    def version(self) -> str: ...
    @property
    def numero_instalacion(self) -> str: ...
    @property
    def nif_obligado(self) -> str: ...
    @property
    def tipo_evento(self) -> str: ...
    @property
    def huella_evento_anterior(self) -> str: ...
    @property
    def generado(self) -> datetime.datetime: ...

_Registro = Union[RegistroAlta, RegistroAnulacion, RegistroEvento]

class Huella:
    @property
    def fallo(self) -> FalloRegistro: ...
    @property
    def huella(self) -> str: ...

class VeredictoCadena:
    @property
    def fallo(self) -> FalloCadena: ...
    @property
    def campo(self) -> FalloRegistro: ...
    @property
    def registro(self) -> int: ...
    @property
    def linea(self) -> int: ...
    @property
    def esperada(self) -> str: ...

class UrlQR:
    @property
    def fallo(self) -> FalloRegistro: ...
    @property
    def url(self) -> str: ...

ENCABEZADO_QR: str
LEYENDA_VERIFICABLE: str
LEYENDA_VERIFACTU: str

def texto_huella(registro: _Registro) -> Huella: ...
def huella_desde_registro(registro: _Registro) -> Huella: ...
def comprobar_cadena(contenido: Union[str, bytes]) -> VeredictoCadena: ...
def huella_desde_archivo(contenido: Union[str, bytes]) -> VeredictoCadena: ...
def url_cotejo(registro: RegistroAlta, sistema: _Sistema, entorno: _Entorno) -> UrlQR: ...
def qr_disponible() -> bool: ...
# Only where this build draws QR codes (qr_disponible()).
def svg_qr(texto: str, lado_mm: float = 30.0) -> str: ...
