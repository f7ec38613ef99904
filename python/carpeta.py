"""The folder of platform packages under an install prefix, relative to it, as this interpreter
names it: Debian's own for /usr and /usr/local where the interpreter is Debian's, else the
interpreter's scheme for a prefix (lib/python3.X/site-packages)."""
import os
import sys
import sysconfig

prefijo = os.path.normpath(sys.argv[1])
esquemas = sysconfig.get_scheme_names()
debian = {"/usr": "deb_system", "/usr/local": "posix_local"}
if debian.get(prefijo) in esquemas:
    ruta = sysconfig.get_path("platlib", debian[prefijo], {"platbase": "/usr", "base": "/usr"})
else:
    ruta = sysconfig.get_path("platlib", "posix_prefix", {"platbase": prefijo, "base": prefijo})
print(os.path.relpath(ruta, prefijo))
