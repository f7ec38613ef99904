import datetime
import decimal
import enum
from typing import Literal, Union, overload

from moneda._tipos import Columna, Respuestas

class Genero(enum.IntEnum):
    masculino_completo = 0
    masculino = 1
    femenino = 2

class Mayusculas(enum.IntEnum):
    ninguna = 0
    primera = 1
    todas = 2

_Genero = Union[Genero, Literal["masculino_completo", "masculino", "femenino"]]
_Mayusculas = Union[Mayusculas, Literal["ninguna", "primera", "todas"]]
# An amount: int hundredths, a Decimal of euros (two decimals at most) or its text; never a float.
Importe = Union[int, decimal.Decimal, str]

@overload
def numero(valor: int, genero: _Genero = ..., mayusculas: _Mayusculas = ...) -> str: ...
@overload
def numero(valor: Columna, genero: _Genero = ..., mayusculas: _Mayusculas = ...) -> Respuestas[str]: ...
@overload
def euros(importe: Importe, mayusculas: _Mayusculas = ...) -> str: ...
@overload
def euros(importe: Columna, mayusculas: _Mayusculas = ...) -> Respuestas[str]: ...
@overload
def pesetas(pesetas: int, mayusculas: _Mayusculas = ...) -> str: ...
@overload
def pesetas(pesetas: Columna, mayusculas: _Mayusculas = ...) -> Respuestas[str]: ...
@overload
def fecha(fecha: datetime.date, mayusculas: _Mayusculas = ...) -> str: ...
@overload
def fecha(fecha: Columna, mayusculas: _Mayusculas = ...) -> Respuestas[str]: ...
