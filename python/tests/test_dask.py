"""A Dask cluster over a partitioned DataFrame of one million mixed NIFs and IBANs gives exactly
the single-process answer: the column functions mapped per partition on worker processes.

The cluster is a LocalCluster of two worker processes bound to 127.0.0.1 with no dashboard,
started and stopped by the test.
"""
import random

import pytest

import moneda

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")
pd = pytest.importorskip("pandas")

N = 1_000_000


def valores(n):
    """n mixed values: NIFs (valid or not) and IBANs (valid or not), in written forms."""
    azar = random.Random(24)
    letras = "TRWAGMYFPDXBNJZSQVHLCKE"
    textos = []
    for _ in range(n):
        numero = azar.randrange(10**8)
        if azar.random() < 0.5:
            letra = letras[numero % 23] if azar.random() < 0.7 else azar.choice(letras)
            textos.append(f"{numero:08d}{letra}")
        else:
            ccc = f"2100041845{numero:010d}"
            textos.append(moneda.iban.desde_cuenta(ccc) or "ES00" + ccc)
    return textos


def verificar(particion):
    """The checks of one partition: the column functions over its column."""
    return pd.DataFrame({"nif": moneda.nif.valido(particion["valor"]),
                         "iban": moneda.iban.valido(particion["valor"]),
                         "compacto": moneda.nif.compactar(particion["valor"])},
                        index=particion.index)


def test_cluster_da_la_respuesta_de_un_proceso():
    tabla = pd.DataFrame({"valor": valores(N)})
    esperado = verificar(tabla)
    meta = pd.DataFrame({"nif": pd.Series(dtype=bool), "iban": pd.Series(dtype=bool),
                         "compacto": pd.Series(dtype=object)})
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None,
                                  silence_logs=True) as cluster, \
            distributed.Client(cluster) as cliente:
        trabajadores = cliente.scheduler_info()["workers"]
        assert len(trabajadores) == 2
        assert all(w.startswith("tcp://127.0.0.1:") for w in trabajadores)
        particiones = dd.from_pandas(tabla, npartitions=8)
        resultado = cliente.compute(particiones.map_partitions(verificar, meta=meta)).result()
    pd.testing.assert_frame_equal(resultado, esperado)
    assert 0 < esperado["nif"].sum() < N and 0 < esperado["iban"].sum() < N
