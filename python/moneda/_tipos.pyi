# Types the stubs share: a column of values as the module takes it, and its answers.
from typing import Any, Sequence, TypeVar, Union

import numpy as np
import numpy.typing as npt

T = TypeVar("T")
# A column: a list or tuple, a NumPy array, or a pandas Series (of str, or bytes in an array).
Columna = Union[Sequence[Any], npt.NDArray[Any], Any]
# The answers of a column: a list for a list or tuple, an array or a Series otherwise.
Respuestas = Union[list[T], npt.NDArray[Any], Any]
