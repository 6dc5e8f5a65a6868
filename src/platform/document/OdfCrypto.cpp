/*
 * Cryptographic and compression helpers over OpenSSL and zlib: SHA-256, PBKDF2-HMAC-SHA1 key
 * derivation, AES-256-CBC in both directions, and raw deflate and inflate. packageKey hashes the
 * UTF-8 password with SHA-256 before stretching it. modifyPasswordHash stretches the password
 * directly, to a different length. Every library failure goes through fail and throws
 * DocumentError naming the step.
 */
#include "platform/document/OdfCrypto.h"
#include "platform/document/Document.h"
#include <openssl/evp.h>
#include <zlib.h>
#include <memory>

namespace wp::odf {

namespace {
const unsigned char *bytes(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }

[[noreturn]] void fail(const char *what)
{
    throw DocumentError(QStringLiteral("Document encryption failed (%1).").arg(QLatin1String(what)));
}

QByteArray aes(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &in)
{
    if (key.size() != kKeyLength || iv.size() != kIvLength)
        fail("key or vector length");
    // The context is freed on every return and on the throws that follow.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv),
                                  encrypt ? 1 : 0) != 1)
        fail("cipher");
    // Padding adds at most one block on encryption, and the extra kIvLength bytes leave room for
    // it. The resize below keeps only the n1 + n2 bytes written.
    QByteArray out(in.size() + kIvLength, '\0');
    int n1 = 0, n2 = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    // On decryption a wrong key usually shows as bad padding, which makes EVP_CipherFinal_ex fail.
    if (EVP_CipherUpdate(ctx.get(), o, &n1, bytes(in), int(in.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1)
        fail(encrypt ? "encrypt" : "decrypt");
    out.resize(n1 + n2);
    return out;
}
} // namespace

QByteArray sha256(const QByteArray &data)
{
    // 32 bytes is the SHA-256 digest size.
    QByteArray out(32, '\0');
    unsigned int len = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char *>(out.data()),
                   &len, EVP_sha256(), nullptr) != 1)
        fail("sha256");
    return out;
}

QByteArray pbkdf2Sha1(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    QByteArray out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), bytes(salt), int(salt.size()),
                          iterations, EVP_sha1(), length,
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        fail("key derivation");
    return out;
}

QByteArray packageKey(const QString &password, const QByteArray &salt)
{
    return pbkdf2Sha1(sha256(password.toUtf8()), salt, kIterations, kKeyLength);
}

QByteArray modifyPasswordHash(const QString &password, const QByteArray &salt)
{
    return pbkdf2Sha1(password.toUtf8(), salt, kIterations, kModifyHashLength);
}

QByteArray aes256CbcEncrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain)
{
    return aes(true, key, iv, plain);
}

QByteArray aes256CbcDecrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &cipher)
{
    return aes(false, key, iv, cipher);
}

QByteArray rawDeflate(const QByteArray &data)
{
    z_stream zs{};
    // Negative window bits give raw deflate data with no zlib header or checksum.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail("deflate");
    // deflateBound is the largest possible output, so one Z_FINISH call must reach Z_STREAM_END;
    // anything else throws.
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))), '\0');
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        fail("deflate");
    out.resize(int(zs.total_out));
    return out;
}

QByteArray rawInflate(const QByteArray &data)
{
    z_stream zs{};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        fail("inflate");
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char buf[16384];
    int rc = Z_OK;
    // Inflates in 16 KiB chunks while inflate returns Z_OK. Z_STREAM_END ends the loop
    // successfully; any other code, such as for truncated or corrupt input, throws after
    // inflateEnd.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef *>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(buf, int(sizeof buf - zs.avail_out));
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        fail("inflate");
    return out;
}

} // namespace wp::odf
