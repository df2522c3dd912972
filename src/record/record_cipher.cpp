#include "record/record_stream.h"

#include <cstdint>
#include <cstring>
#include <gcrypt.h>
#include <stdexcept>

namespace vantrel {

namespace {

// The key the game enciphers every replay's record with.
constexpr unsigned char kRecordKey[16] = {0xDE, 0x72, 0xBE, 0xA0, 0xDE, 0x04, 0xBE, 0xB1,
                                          0xDE, 0xFE, 0xBE, 0xEF, 0xDE, 0xAD, 0xBE, 0xEF};
constexpr qsizetype kBlock = 8;

// libgcrypt must be initialised once before its first use; no secure memory
// is needed for a key every replay shares.
void initialiseGcrypt() {
    static const bool ready = [] {
        if (!gcry_check_version(GCRYPT_VERSION)) throw std::runtime_error("libgcrypt is older than its headers");
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)ready;
}

class BlowfishEcb {
public:
    BlowfishEcb() {
        initialiseGcrypt();
        if (gcry_cipher_open(&handle_, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0) != 0 ||
            gcry_cipher_setkey(handle_, kRecordKey, sizeof kRecordKey) != 0)
            throw std::runtime_error("libgcrypt offers no Blowfish");
    }
    ~BlowfishEcb() { gcry_cipher_close(handle_); }
    BlowfishEcb(const BlowfishEcb&) = delete;
    BlowfishEcb& operator=(const BlowfishEcb&) = delete;
    void decipher(unsigned char* bytes, std::size_t size) {
        if (gcry_cipher_decrypt(handle_, bytes, size, nullptr, 0) != 0)
            throw std::runtime_error("Blowfish failed on whole blocks");
    }

private:
    gcry_cipher_hd_t handle_ = nullptr;
};

}  // namespace

void DecipherRecord(QByteArray& bytes) {
    const qsizetype whole = bytes.size() / kBlock * kBlock;
    if (whole == 0) return;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    BlowfishEcb().decipher(data, std::size_t(whole));
    // Each plain block is its deciphered block XORed with the plain block
    // before it, which is final by the time it is read.
    std::uint64_t previous = 0;
    for (qsizetype at = 0; at < whole; at += kBlock) {
        std::uint64_t block;
        std::memcpy(&block, data + at, kBlock);
        block ^= previous;
        std::memcpy(data + at, &block, kBlock);
        previous = block;
    }
}

}  // namespace vantrel
