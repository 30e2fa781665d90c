#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

class TMSqlKursor;

// What answers a linked query in place of a connection: an in-memory image of a table that takes the
// query's statement and parameters as its request.
class TKMQueryLink
{
public:
    virtual ~TKMQueryLink() = default;
    virtual std::unique_ptr<TMSqlKursor> Otworz(const QString& sql, const QVariantMap& parametry) = 0;
};
