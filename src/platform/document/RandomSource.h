#pragma once
#include <QByteArray>

namespace wp {

// Where the salts and initialisation vectors of a protected document come from.
// The system source is the cryptographic generator; tests put in a fixed one to
// get known answers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual QByteArray bytes(int count) = 0;
    // The cryptographic generator of the system (OpenSSL).
    static RandomSource &system();
};

} // namespace wp
