#pragma once

#include "platform/korvel/MException.h"

// Base of the data layer's exceptions: a numeric code besides the message.
// Database failures of the connection itself are raised as this class with
// code 0 and the engine's message (and the statement) as text.
class EQORExceptionBase : public EMException {
public:
    EQORExceptionBase(int code, const std::exception* inner = nullptr, QString message = {});

    int MacCode() const override { return FCode; }
    void Assign(const EMException& source) override;

private:
    int FCode;
};
