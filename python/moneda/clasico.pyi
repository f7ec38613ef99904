from typing import overload

from moneda._tipos import Columna, Respuestas

GENERO_MASCULINO: int
GENERO_FEMENINO: int
GENERO_MASCULINO_COMPLETO: int
CASO_MAYUSCULAS: int
CASO_MINUSCULAS: int
CASO_TAL_CUAL: int

@overload
def numero_a_letras(valor: int, genero: int = ..., caso: int = ...) -> str: ...
@overload
def numero_a_letras(valor: Columna, genero: int = ..., caso: int = ...) -> Respuestas[str]: ...
def entidad_cif(letra: str) -> str: ...
