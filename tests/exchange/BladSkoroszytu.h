#pragma once

#include "exchange/Skoroszyt.h"
#include "platform/korvel/MException.h"

#include <QByteArray>
#include <QString>

// The message a workbook's bytes are refused with; empty when they open.
inline QString BladSkoroszytu(const QByteArray& plik)
{
    TSkoroszyt s;
    try {
        s.OtworzDane(plik);
    } catch (const EMException& e) {
        return e.MacMessage();
    }
    return {};
}
