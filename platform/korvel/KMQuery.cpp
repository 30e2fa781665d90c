#include "platform/korvel/KMQuery.h"

#include "platform/korvel/KMQueryLink.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MSqlTekst.h"

namespace KMQuery_detail
{

// The query's own parameters serve as the values, without a copy per run.
class TParametryZapytania : public TMSqlParametry
{
public:
    explicit TParametryZapytania(const TKMQuery& query) : FQuery(query) {}
    const QVariant* Znajdz(const QString& nazwa) const override
    {
        const TMParam* p = FQuery.FindParam(nazwa);
        return p ? &p->GetValue() : nullptr;
    }
    // The query's parameters come from the same text in the same order, so
    // the numer-th is nearly always the one (as written: compared exactly).
    const QVariant* Znajdz(const QString& nazwa, int numer) const override
    {
        if (numer < FQuery.GetParamCount() && QStringView(FQuery.GetParam(numer).GetName()) == nazwa)
            return &FQuery.GetParam(numer).GetValue();
        return Znajdz(nazwa);
    }

private:
    const TKMQuery& FQuery;
};

} // namespace KMQuery_detail

TKMQuery::TKMQuery() = default;

TKMQuery::~TKMQuery() = default;

void TKMQuery::SetSQL(const QString& sql)
{
    // A record sets its one text again before every load: the parameters are already that text's, each
    // keeping its value, as they would be kept below.
    const bool tenSam =
        !FSQL.isNull() && sql.size() == FSQL.size() && (sql.constData() == FSQL.constData() || sql == FSQL);
    FSQL = sql;
    if (tenSam)
        return;
    // Parameters that the new text still names keep their values.
    std::vector<std::unique_ptr<TMParam>> nowe;
    for (const QString& nazwa : TMSqlTekst::NazwyParametrow(sql)) {
        auto stary = std::find_if(FParams.begin(), FParams.end(), [&](const auto& p) {
            return p && p->GetName().compare(nazwa, Qt::CaseInsensitive) == 0;
        });
        nowe.push_back(stary != FParams.end() ? std::move(*stary) : std::make_unique<TMParam>(nazwa));
    }
    FParams = std::move(nowe);
}

TMParam* TKMQuery::FindParam(const QString& name) const
{
    // A record names its parameters as its text does: an exact match, a plain comparison, is the usual one
    // and, the text's names being distinct in any letter case, the only one of any case.
    for (const auto& p : FParams) {
        if (p->GetName() == name)
            return p.get();
    }
    for (const auto& p : FParams) {
        if (p->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    }
    return nullptr;
}

TMParam& TKMQuery::ParamByName(const QString& name)
{
    TMParam* p = FindParam(name);
    if (!p)
        throw EMException(QStringLiteral("Brak parametru zapytania :%1").arg(name));
    return *p;
}

TMSqlPolaczenie& TKMQuery::WymagajPolaczenia() const
{
    if (!FPolaczenie)
        throw EMException(QStringLiteral("Zapytanie nie jest powiązane z bazą danych"));
    return *FPolaczenie;
}

void TKMQuery::SprawdzWartosci() const
{
    for (const auto& p : FParams) {
        if (!p->GetBound())
            throw EMException(QStringLiteral("Brak wartości parametru :%1").arg(p->GetName()));
    }
}

void TKMQuery::WczytajDane()
{
    if (FOpenEmpty) {
        WczytajPusty();
        return;
    }
    if (FLink) {
        // A link is no engine: it takes the values by name.
        SprawdzWartosci();
        QVariantMap wartosci;
        for (const auto& p : FParams)
            wartosci.insert(p->GetName(), p->GetValue());
        auto kursor = FLink->Otworz(FSQL, wartosci);
        WczytajZKursora(*kursor, FMaxRows);
        return;
    }
    TMSqlPolaczenie& polaczenie = WymagajPolaczenia();
    SprawdzWartosci();
    auto kursor = polaczenie.Otworz(FSQL, KMQuery_detail::TParametryZapytania(*this));
    WczytajZKursora(*kursor, FMaxRows);
}

qint64 TKMQuery::ExecSQL()
{
    TMSqlPolaczenie& polaczenie = WymagajPolaczenia();
    SprawdzWartosci();
    return polaczenie.Wykonaj(FSQL, KMQuery_detail::TParametryZapytania(*this));
}
