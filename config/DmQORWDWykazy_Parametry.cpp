// The catalogue of the configuration module: building its groups, their translation and the lookup by number.

#include "config/DmQORWDWykazy.h"

#include "config/QORParametrZakresu.h"
#include "config/TekstyParametrow.h"
#include "config/ZdarzeniaParametrow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"

#include <algorithm>

namespace DmQORWDWykazy_Parametry_detail
{

std::unique_ptr<TMCfgParam> UtworzParametr(const TParametrKatalogu& wiersz)
{
    QString nazwa = QString::fromUtf8(wiersz.Nazwa);
    QString wartosc = QString::fromUtf8(wiersz.Wartosc);
    switch (wiersz.Rodzaj) {
    case rpZakres:
        return std::make_unique<TQORParametrZakresu>(nazwa, wartosc,
                                                     *TKatalogParametrow::Zakres(wiersz.Numer));
    case rpZwykly:
        break;
    }
    return std::make_unique<TMCfgParam>(nazwa, wartosc);
}

} // namespace DmQORWDWykazy_Parametry_detail

TMConfig& TDmQORWDWykazy::Skladnik(TSkladnikKonfiguracji skladnik)
{
    return const_cast<TMConfig&>(std::as_const(*this).Skladnik(skladnik));
}

const TMConfig& TDmQORWDWykazy::Skladnik(TSkladnikKonfiguracji skladnik) const
{
    const TMConfig* skladniki[LiczbaSkladnikowKonfiguracji] = {
        &CfgWykazy,   &CfgZakupy,     &CfgSprzedaz,   &CfgFirma,          &CfgInne,    &CfgKsiegowosc,
        &CfgCentrala, &CfgTalvoprint, &CfgUrzadzenia, &CfgReplKth,        &CfgReplTow, &CfgArtPola,
        &CfgPartie,   &CfgReplDok,    &CfgProdukcja,  &CfgNaprStanCenMag,
    };
    return *skladniki[skladnik];
}

void TDmQORWDWykazy::ZbudujKatalog()
{
    for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s)
        Skladnik(TSkladnikKonfiguracji(s))
            .SetName(TKatalogParametrow::NazwaSkladnika(TSkladnikKonfiguracji(s)));
    for (const auto& wiersz : TKatalogParametrow::Parametry()) {
        const QStringList zdarzenia = TZdarzeniaParametrow::NazwyDlaParametru(wiersz.Numer, wiersz.StylEdycji);
        // A parameter whose handlers decode and encode it keeps its range there, not in a kind of its own.
        const bool zHandlerami = std::any_of(zdarzenia.begin(), zdarzenia.end(), [](const QString& n) {
            return n.endsWith(QLatin1String("Decode")) || n.endsWith(QLatin1String("Encode"));
        });
        auto parametr = zHandlerami ? std::make_unique<TMCfgParam>(QString::fromUtf8(wiersz.Nazwa),
                                                                   QString::fromUtf8(wiersz.Wartosc))
                                    : DmQORWDWykazy_Parametry_detail::UtworzParametr(wiersz);
        for (const QString& nazwa : zdarzenia)
            if (!TZdarzeniaParametrow::Powiaz(*this, *parametr, nazwa))
                throw EMException(QStringLiteral("Brak metody %1 parametru %2").arg(nazwa).arg(wiersz.Numer));
        // Every catalogue row has its texts; the tables are checked against each other by the tests.
        if (const TTekstyParametru* teksty = TTekstyParametrow::Znajdz(wiersz.Skladnik, wiersz.Nazwa)) {
            parametr->SetTitle(QString::fromUtf8(teksty->Tytul));
            if (teksty->Lista != nullptr)
                parametr->SetDropList(TTekstyParametrow::ListaZTekstu(QString::fromUtf8(teksty->Lista)));
        }
        parametr->SetEditStyle(wiersz.StylEdycji);
        parametr->SetAllowEdit(wiersz.EdycjaTekstu);
        parametr->SetEditLimit(wiersz.LimitEdycji);
        parametr->SetDropDownCount(TKatalogParametrow::WierszeListy(wiersz.Numer));
        parametr->SetNumber(wiersz.Numer);
        Skladnik(wiersz.Skladnik).GetParams().Add(std::move(parametr));
    }
}

// Translation of the catalogue: every title, drop list and (for the company's sample data) value whose key
// the translation holds replaces the present text, which is the default of the lookup. A translated drop list
// replaces the whole list, so it keeps the stored indexes' meaning only when it keeps the number and order of
// entries; that is the translation's business. Texts stay QString throughout: a translation into a language
// outside the Polish code page keeps every letter.
void TDmQORWDWykazy::TlumaczKatalog()
{
    const QString sekcja = QStringLiteral("QorWyDok_DQorWDWy");
    for (const auto& blok : TKatalogParametrow::BlokiTlumaczenia()) {
        TMCfgParam* parametr = Skladnik(blok.Skladnik).FindParam(QString::fromLatin1(blok.Nazwa));
        if (parametr == nullptr)
            continue;
        const QString klucz = QString::fromLatin1(blok.Klucz);
        switch (blok.Rodzaj) {
        case TBlokTlumaczenia::btTytul:
            parametr->SetTitle(TMLgTools::GetString(sekcja, klucz, parametr->GetTitle()));
            break;
        case TBlokTlumaczenia::btLista:
            parametr->SetDropList(TTekstyParametrow::ListaZTekstu(
                TMLgTools::GetString(sekcja, klucz, TTekstyParametrow::TekstListy(parametr->GetDropList()))));
            break;
        case TBlokTlumaczenia::btWartosc:
            parametr->SetValue(TMLgTools::GetString(sekcja, klucz, parametr->GetValue()));
            break;
        }
    }
}

TMCfgParam* TDmQORWDWykazy::ParametrWgNumeru(int numer, bool wymagany) const
{
    TSkladnikKonfiguracji skladnik = sWykazy;
    QString nazwa;
    const bool znany = TKatalogParametrow::PodajNazwe(numer, skladnik, nazwa) && !nazwa.trimmed().isEmpty();
    if (wymagany) {
        if (!znany)
            throw EQORWDError(2008);
        return &Skladnik(skladnik).ParamByName(nazwa);
    }
    return znany ? Skladnik(skladnik).FindParam(nazwa) : nullptr;
}

TMCfgParam* TDmQORWDWykazy::PodajParametr(int numer, bool wymagany) const
{
    const bool wZakresie = numer >= 0 && numer < TKatalogParametrow::LiczbaNumerow;
    if (wZakresie && PamiecParametrow[numer] != nullptr)
        return PamiecParametrow[numer];
    TMCfgParam* parametr = ParametrWgNumeru(numer, wymagany);
    // Parameters are never removed from their groups, so a cached pointer stays valid for the module's life.
    if (parametr != nullptr && wZakresie)
        PamiecParametrow[numer] = parametr;
    return parametr;
}
