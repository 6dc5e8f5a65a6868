#pragma once
#include <QByteArray>
#include <QString>

// The cryptography and compression of an OpenDocument package (ODF 1.2 encryption,
// the word processor's password to modify). Failures throw wp::DocumentError.
namespace wp::odf {

inline constexpr int kIterations = 100000;
inline constexpr int kSaltLength = 16;
inline constexpr int kIvLength = 16;
inline constexpr int kKeyLength = 32;
inline constexpr int kModifyHashLength = 16;

QByteArray sha256(const QByteArray &data);
QByteArray pbkdf2Sha1(const QByteArray &password, const QByteArray &salt, int iterations, int length);

// The key of a password-protected package: PBKDF2-HMAC-SHA1 over SHA-256 of the
// UTF-8 password, 100000 iterations, 32 bytes. Derived once per document.
QByteArray packageKey(const QString &password, const QByteArray &salt);
// The hash stored for the password to modify: PBKDF2-HMAC-SHA1 over the UTF-8
// password, 100000 iterations, 16 bytes.
QByteArray modifyPasswordHash(const QString &password, const QByteArray &salt);

// AES-256-CBC with PKCS#7 padding.
QByteArray aes256CbcEncrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain);
QByteArray aes256CbcDecrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &cipher);

// Raw deflate (no zlib header), as zip entries hold it.
QByteArray rawDeflate(const QByteArray &data);
QByteArray rawInflate(const QByteArray &data);

} // namespace wp::odf
