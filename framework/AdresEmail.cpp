/*
 * Tests an address by its length and by one pattern, built once and kept; neither a leading dot
 * nor a leading hyphen passes.
 */
#include "framework/AdresEmail.h"

#include <QRegularExpression>

bool CzyPoprawnyAdresEmail(const QString& adres)
{
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z0-9!#$%&'*+/=^_`{|}~][A-Za-z0-9.!#$%&'*+/"
                                                        "=^_`{|}~-]*@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                                                        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return adres.size() <= 254 && wzor.match(adres).hasMatch();
}
