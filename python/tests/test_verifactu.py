"""moneda.verifactu: the records' fingerprints, the chain's check and the tax QR code."""
import datetime
import decimal
import json

import pytest

import moneda
from moneda import verifactu
from moneda.verifactu import FalloCadena, FalloRegistro

UNA_HORA = datetime.timezone(datetime.timedelta(hours=1))
PRIMERA = "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60"
SEGUNDA = "F7B94CFD8924EDFF273501B01EE5153E4CE8F259766F88CF6ACB8935802A2B97"
# The published first record, its fields as Python gives them.
CAMPOS = dict(nif_emisor="89890001K", num_serie="12345678/G33",
              fecha_expedicion=datetime.date(2024, 1, 1), tipo_factura="F1", cuota_total=1235,
              importe_total=12345,
              generado=datetime.datetime(2024, 1, 1, 19, 20, 30, tzinfo=UNA_HORA))


def alta(**cambios):
    return verifactu.RegistroAlta(**{**CAMPOS, **cambios})


def test_los_ejemplos_publicados_y_su_cadena():
    primera = verifactu.huella_desde_registro(alta())
    assert (primera.fallo, primera.huella) == (FalloRegistro.ninguno, PRIMERA)
    segunda = alta(num_serie="12345679/G34", huella_anterior=primera.huella,
                   generado=datetime.datetime(2024, 1, 1, 19, 20, 35, tzinfo=UNA_HORA))
    assert verifactu.huella_desde_registro(segunda).huella == SEGUNDA
    assert verifactu.texto_huella(alta()).huella == (
        "IDEmisorFactura=89890001K&NumSerieFactura=12345678/G33&FechaExpedicionFactura=01-01-2024"
        "&TipoFactura=F1&CuotaTotal=12.35&ImporteTotal=123.45&Huella=&"
        "FechaHoraHusoGenRegistro=2024-01-01T19:20:30+01:00")


# Each field in the forms Python gives it: the same record, the same fingerprint.
FORMAS = [
    {"cuota_total": decimal.Decimal("12.35"), "importe_total": decimal.Decimal("123.45")},
    {"cuota_total": "12.35", "importe_total": " 123.45 "},
    {"fecha_expedicion": "01-01-2024"},
    {"fecha_expedicion": datetime.datetime(2024, 1, 1, 23, 59)},
    {"generado": "2024-01-01T19:20:30+01:00"},
    {"generado": datetime.datetime(2024, 1, 1, 18, 20, 30, tzinfo=datetime.timezone.utc)
     .astimezone(UNA_HORA)},
    {"generado": datetime.datetime(2024, 1, 1, 19, 20, 30, 999999, tzinfo=UNA_HORA)},  # to the s
]


@pytest.mark.parametrize("cambios", FORMAS)
def test_formas_de_los_campos(cambios):
    assert verifactu.huella_desde_registro(alta(**cambios)).huella == PRIMERA


# A field that cannot be right: the first in the record's order, and no fingerprint.
RECHAZOS = [
    ({"nif_emisor": "89890001A"}, FalloRegistro.nif_emisor),
    ({"nif_emisor": "89890001k"}, FalloRegistro.nif_emisor),  # nine characters, in capitals
    ({"num_serie": ""}, FalloRegistro.num_serie),
    ({"num_serie": "", "tipo_factura": "F4"}, FalloRegistro.num_serie),
    ({"num_serie": "x" * 61}, FalloRegistro.num_serie),
    ({"tipo_factura": "F4"}, FalloRegistro.tipo_factura),
    ({"cuota_total": 10**14}, FalloRegistro.cuota_total),
    ({"importe_total": -(10**14)}, FalloRegistro.importe_total),
    ({"huella_anterior": PRIMERA.lower()}, FalloRegistro.huella_anterior),
    ({"generado": datetime.datetime(2024, 1, 1, tzinfo=datetime.timezone(
        datetime.timedelta(hours=14, minutes=1)))}, FalloRegistro.generado),
]


@pytest.mark.parametrize("cambios,fallo", RECHAZOS)
def test_campos_rechazados(cambios, fallo):
    assert verifactu.huella_desde_registro(alta(**cambios)) == verifactu.texto_huella(
        alta(**cambios))
    huella = verifactu.huella_desde_registro(alta(**cambios))
    assert (huella.fallo, huella.huella) == (fallo, "")


def test_anulacion_y_evento():
    anulacion = verifactu.RegistroAnulacion(
        nif_emisor="89890001K", num_serie="12345678/G33", fecha_expedicion="01-01-2024",
        generado="2024-01-01T19:20:30+01:00", huella_anterior=PRIMERA)
    assert verifactu.texto_huella(anulacion).huella == (
        "IDEmisorFacturaAnulada=89890001K&NumSerieFacturaAnulada=12345678/G33&"
        f"FechaExpedicionFacturaAnulada=01-01-2024&Huella={PRIMERA}&"
        "FechaHoraHusoGenRegistro=2024-01-01T19:20:30+01:00")
    huella = verifactu.huella_desde_registro(anulacion).huella
    assert len(huella) == 64 and huella not in (PRIMERA, SEGUNDA)
    evento = verifactu.RegistroEvento(
        nif_productor="89890001K", id_sistema="TS", version="1.0", numero_instalacion="7",
        nif_obligado="B58378431", tipo_evento="01", generado="2024-01-01T19:20:30+01:00")
    assert verifactu.texto_huella(evento).huella == (
        "NIF=89890001K&ID=&IdSistemaInformatico=TS&Version=1.0&NumeroInstalacion=7&"
        "NIF=B58378431&TipoEvento=01&HuellaEvento=&"
        "FechaHoraHusoGenEvento=2024-01-01T19:20:30+01:00")
    sin_tipo = verifactu.RegistroEvento(
        nif_productor="89890001K", id_sistema="TS", version="1.0", numero_instalacion="7",
        nif_obligado="B58378431", tipo_evento="1", generado="2024-01-01T19:20:30+01:00")
    assert verifactu.huella_desde_registro(sin_tipo).fallo == FalloRegistro.tipo_evento


def test_registros_inmutables_y_sus_campos():
    registro = alta(importe_total="123.45", fecha_expedicion="01-01-2024")
    assert registro == alta() and hash(registro) == hash(alta())
    assert registro != alta(num_serie="12345679/G34")
    assert registro.importe_total == 12345
    assert registro.fecha_expedicion == datetime.date(2024, 1, 1)
    assert registro.generado == CAMPOS["generado"]
    assert registro.generado.utcoffset() == datetime.timedelta(hours=1)
    assert repr(registro).startswith("RegistroAlta(nif_emisor='89890001K', num_serie=")
    with pytest.raises(AttributeError):
        registro.importe_total = 0


@pytest.mark.parametrize("cambios,mensaje", [
    ({"generado": datetime.datetime(2024, 1, 1, 19, 20, 30)}, "huso horario"),
    ({"generado": datetime.datetime(2024, 1, 1, 19, 20, 30, tzinfo=datetime.timezone(
        datetime.timedelta(seconds=3630)))}, "huso horario"),
    ({"generado": datetime.datetime(2024, 1, 1, 19, 20, 30, tzinfo=datetime.timezone(
        datetime.timedelta(hours=1, microseconds=5)))}, "huso horario"),
    ({"generado": "2024-01-01 19:20:30+01:00"}, "se escribe AAAA-MM-DDThh:mm:ss"),
    ({"fecha_expedicion": "29-02-2023"}, "DD-MM-AAAA"),
    ({"fecha_expedicion": "2024-01-01"}, "DD-MM-AAAA"),
    ({"importe_total": "1,5"}, "no es un importe"),
    ({"importe_total": decimal.Decimal("0.001")}, "dos decimales"),
])
def test_campos_que_no_se_leen(cambios, mensaje):
    with pytest.raises(ValueError, match=mensaje):
        alta(**cambios)


def archivo_csv(filas):
    cabecera = ("IDEmisorFactura,NumSerieFactura,FechaExpedicionFactura,TipoFactura,CuotaTotal,"
                "ImporteTotal,FechaHoraHusoGenRegistro,Huella,HuellaAnterior")
    return "\n".join([cabecera] + [",".join(fila) for fila in filas]) + "\n"


def fila(num_serie, importe, generado, huella, anterior):
    return ["89890001K", num_serie, "01-01-2024", "F1", "12.35", importe, generado, huella,
            anterior]


PRIMER_REGISTRO = fila("12345678/G33", "123.45", "2024-01-01T19:20:30+01:00", PRIMERA, "")
SEGUNDO = fila("12345679/G34", "123.45", "2024-01-01T19:20:35+01:00", SEGUNDA, PRIMERA)
ALTERADO = fila("12345679/G34", "123.46", "2024-01-01T19:20:35+01:00", SEGUNDA, PRIMERA)
HUELLA_ALTERADO = verifactu.huella_desde_registro(alta(
    num_serie="12345679/G34", importe_total=12346, huella_anterior=PRIMERA,
    generado="2024-01-01T19:20:35+01:00")).huella

CADENAS = [
    ([PRIMER_REGISTRO, SEGUNDO], (FalloCadena.ninguno, FalloRegistro.ninguno, 2, 0, "")),
    ([PRIMER_REGISTRO, ALTERADO], (FalloCadena.huella, FalloRegistro.ninguno, 2, 3,
                                   HUELLA_ALTERADO)),
    ([SEGUNDO], (FalloCadena.encadenamiento, FalloRegistro.ninguno, 1, 2, "")),
]


@pytest.mark.parametrize("filas,esperado", CADENAS)
def test_comprobar_cadena(filas, esperado):
    contenido = archivo_csv(filas)
    for forma in (contenido, contenido.encode(), "\ufeff" + contenido):
        veredicto = verifactu.comprobar_cadena(forma)
        assert (veredicto.fallo, veredicto.campo, veredicto.registro, veredicto.linea,
                veredicto.esperada) == esperado


def test_comprobar_cadena_en_lineas_json():
    nombres = archivo_csv([]).split("\n")[0].split(",")
    lineas = [json.dumps(dict(zip(nombres, f))) for f in (PRIMER_REGISTRO, SEGUNDO)]
    assert verifactu.comprobar_cadena("\n".join(lineas)).fallo == FalloCadena.ninguno
    assert verifactu.comprobar_cadena("{no es json").fallo == FalloCadena.lectura


def test_huella_desde_archivo():
    registro = dict(zip(archivo_csv([]).split("\n")[0].split(",")[:7], PRIMER_REGISTRO))
    assert verifactu.huella_desde_archivo(json.dumps(registro)).esperada == PRIMERA
    registro["FechaExpedicionFactura"] = "29-02-2023"
    veredicto = verifactu.huella_desde_archivo(json.dumps(registro))
    assert (veredicto.fallo, veredicto.campo, veredicto.registro, veredicto.linea) == (
        FalloCadena.campo, FalloRegistro.fecha_expedicion, 1, 1)
    assert verifactu.huella_desde_archivo(archivo_csv([PRIMER_REGISTRO, SEGUNDO])).fallo == (
        FalloCadena.lectura)


URLS = [
    (alta(num_serie="12345678&G33", importe_total=24140), "verificable", "pruebas",
     "https://prewww2.aeat.es/wlpl/TIKE-CONT/ValidarQR?nif=89890001K&numserie=12345678%26G33&"
     "fecha=01-01-2024&importe=241.40"),
    (alta(num_serie="A 1", importe_total=-5), verifactu.SistemaQR.no_verificable,
     verifactu.EntornoQR.produccion,
     "https://www2.agenciatributaria.gob.es/wlpl/TIKE-CONT/ValidarQRNoVerifactu?nif=89890001K&"
     "numserie=A%201&fecha=01-01-2024&importe=-0.05"),
    (alta(num_serie="Fra. Ñ"), "verificable", "produccion",
     "https://www2.agenciatributaria.gob.es/wlpl/TIKE-CONT/ValidarQR?nif=89890001K&"
     "numserie=Fra.%20%C3%91&fecha=01-01-2024&importe=123.45"),
]


@pytest.mark.parametrize("registro,sistema,entorno,url", URLS)
def test_url_cotejo(registro, sistema, entorno, url):
    resultado = verifactu.url_cotejo(registro, sistema, entorno)
    assert (resultado.fallo, resultado.url) == (FalloRegistro.ninguno, url)


def test_url_cotejo_rechaza_y_textos_del_qr():
    sin_numero = verifactu.url_cotejo(alta(num_serie=""), "verificable", "pruebas")
    assert (sin_numero.fallo, sin_numero.url) == (FalloRegistro.num_serie, "")
    with pytest.raises(ValueError, match="'prueba' no es un valor de EntornoQR"):
        verifactu.url_cotejo(alta(), "verificable", "prueba")
    assert verifactu.ENCABEZADO_QR == "QR tributario:"
    assert verifactu.LEYENDA_VERIFICABLE == "Factura verificable en la sede electrónica de la AEAT"
    assert verifactu.LEYENDA_VERIFACTU == "VERI*FACTU"


def test_imagen_del_qr_donde_se_dibuja():
    if not verifactu.qr_disponible():
        assert not hasattr(verifactu, "svg_qr")
        return
    url = verifactu.url_cotejo(alta(), "verificable", "pruebas").url
    imagen = verifactu.svg_qr(url, 35)
    assert "<svg" in imagen and 'width="' in imagen and "mm" in imagen
    assert verifactu.svg_qr(url) != imagen  # 30 mm by default
    assert verifactu.svg_qr(url, 29.9) == "" and verifactu.svg_qr(url, 40.5) == ""
    assert verifactu.svg_qr("x" * 5000) == ""  # too long for any QR code
    for lado in ("30", True, None):
        with pytest.raises(TypeError, match="se esperaba un número de milímetros"):
            verifactu.svg_qr(url, lado)


def test_documentacion_de_las_cabeceras():
    assert "VERI*FACTU" in verifactu.__doc__
    assert "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60" in (
        verifactu.huella_desde_registro.__doc__)
    assert "kSeparadores" in moneda.iva.__doc__ and "mod 529" in moneda.cups.__doc__
