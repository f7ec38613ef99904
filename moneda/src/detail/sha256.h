// moneda/src/detail/sha256.h: SHA-256 (FIPS 180-4), the digest of the invoice records'
// fingerprints (verifactu.cpp).
//
// Internal to the library, written here so that the library depends on no other at run time. The
// 64-byte blocks are compressed on one of two paths, chosen once per process: the plain rounds of
// the standard, or the x86 SHA extensions (SHA-NI) where the processor has them. Each entry takes
// the path, so the tests hold both equal to each other and to an outside reference.
#ifndef MONEDA_DETAIL_SHA256_H_
#define MONEDA_DETAIL_SHA256_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string_view>

namespace moneda::detail {

// The ways of compressing a block.
enum class CaminoSha : uint8_t {
  kPlano,   // the standard's rounds, one word at a time
  kSha256,  // the x86 SHA extensions
};

// Whether this processor runs `camino`; the fastest one it runs.
[[nodiscard]] bool Disponible(CaminoSha camino);
[[nodiscard]] CaminoSha MejorCaminoSha();

// The 32-byte digest.
using Resumen = std::array<uint8_t, 32>;

// A digest made from texts given one after another: Anadir() any number of times, then Final().
class Sha256 {
 public:
  explicit Sha256(CaminoSha camino = MejorCaminoSha());
  void Anadir(std::string_view texto);
  [[nodiscard]] Resumen Final();

 private:
  void Comprimir(const uint8_t* bloques, std::size_t cuantos);

  std::array<uint32_t, 8> estado_;
  std::array<uint8_t, 64> pendiente_{};  // the bytes of a block not yet complete
  std::size_t en_pendiente_ = 0;
  uint64_t total_ = 0;  // bytes given, for the length the padding carries
  CaminoSha camino_;
};

// The digest of one text.
[[nodiscard]] Resumen ResumenSha256(std::string_view texto, CaminoSha camino = MejorCaminoSha());

// The digest in upper-case hexadecimal, 64 characters, written at `destino`.
void EnHexadecimal(const Resumen& resumen, char* destino);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_SHA256_H_
