#pragma once

#include "platform/korvel/MCustomDataSet.h"

#include <QString>
#include <memory>
#include <vector>

class TKMQueryLink;
class TMParam;
class TMSqlPolaczenie;

// An SQL query over a connection. ":name" markers of the statement are its
// parameters (ParamByName); their values are bound, never put into the text.
// A query that is opened empty gives its declared fields and no rows, and
// then serves as an in-memory table.
class TKMQuery : public TMCustomDataSet
{
public:
    TKMQuery();
    ~TKMQuery() override;

    void SetSQL(const QString& sql);
    const QString& GetSQL() const { return FSQL; }
    // Raises EMException when the statement has no parameter of the name.
    TMParam& ParamByName(const QString& name);
    TMParam* FindParam(const QString& name) const;
    int GetParamCount() const { return int(FParams.size()); }
    TMParam& GetParam(int i) const { return *FParams[i]; }

    void SetPolaczenie(TMSqlPolaczenie* polaczenie) { FPolaczenie = polaczenie; }
    TMSqlPolaczenie* GetPolaczenie() const { return FPolaczenie; }
    // Rows are read from the link instead of the connection while one is set.
    void SetLink(TKMQueryLink* link) { FLink = link; }
    TKMQueryLink* GetLink() const { return FLink; }

    void SetOpenEmpty(bool on) { FOpenEmpty = on; }
    bool GetOpenEmpty() const { return FOpenEmpty; }
    // At most this many rows are read; 0 for all.
    void SetMaxRows(int maxRows) { FMaxRows = maxRows; }
    int GetMaxRows() const { return FMaxRows; }
    // Rows are held in memory either way; kept for the callers' sake.
    void SetForwardOnly(bool /*on*/) {}

    // Runs the statement without reading rows; gives the rows changed.
    qint64 ExecSQL();

protected:
    void WczytajDane() override;

private:
    TMSqlPolaczenie& WymagajPolaczenia() const;
    // Raises for a parameter without a value, before anything runs.
    void SprawdzWartosci() const;

    QString FSQL;
    std::vector<std::unique_ptr<TMParam>> FParams;
    TMSqlPolaczenie* FPolaczenie = nullptr;
    TKMQueryLink* FLink = nullptr;
    bool FOpenEmpty = false;
    int FMaxRows = 0;
};
