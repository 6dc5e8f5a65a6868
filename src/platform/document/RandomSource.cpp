/*
 * Gives the document code random bytes from OpenSSL's RAND_bytes, throwing DocumentError when it
 * reports failure; system() hands every caller the same function-local instance.
 */
#include "platform/document/RandomSource.h"
#include "platform/document/Document.h"
#include <openssl/rand.h>

namespace wp {

namespace {
class SystemRandom : public RandomSource {
public:
    QByteArray bytes(int count) override
    {
        QByteArray out(count, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), count) != 1)
            throw DocumentError(QStringLiteral("The system's random generator failed."));
        return out;
    }
};
} // namespace

RandomSource &RandomSource::system()
{
    static SystemRandom source;
    return source;
}

} // namespace wp
