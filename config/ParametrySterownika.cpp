#include "config/ParametrySterownika.h"

#include "config/QORSterownik.h"
#include "config/QORWalidatorParametru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/xTools.h"

#include <functional>

namespace
{
struct TOpis {
    int Typ = 0;
    QString Nazwa, Tytul, Domyslna, Dolna, Gorna;
    int Znacznik = 0;
};

// Every description of the set, in the driver's order, until its type 0.
void CzytajOpisy(TQORSterownik* s, int zestaw, const std::function<void(const TOpis&)>& dla)
{
    if (s == nullptr || s->Kontekst == nullptr || !s->QORDLLParametr)
        return;
    for (int indeks = 0;; ++indeks) {
        TOpis o;
        o.Typ = s->QORDLLParametr(zestaw, indeks, o.Nazwa, o.Tytul, o.Domyslna, o.Dolna, o.Gorna, o.Znacznik);
        if (o.Typ == 0)
            return;
        for (QString* t : {&o.Nazwa, &o.Tytul, &o.Domyslna, &o.Dolna, &o.Gorna})
            PrzytnijTekstSterownika(*t);
        dla(o);
    }
}

bool CzyLista(int typ)
{
    return typ == 2 || typ == 3 || typ == 7;
}
} // namespace

QString NazwaParametru(const QString& tekst)
{
    QString wynik;
    for (QChar c : TxTools::NoPl(tekst))
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_')
            wynik.append(c);
    if (!wynik.isEmpty() && wynik.at(0).isDigit())
        wynik.prepend(u'_');
    return wynik;
}

void DodajParametrySterownika(TQORSterownik* sterownik, TMConfig& konfiguracja, int zestaw)
{
    CzytajOpisy(sterownik, zestaw, [&](const TOpis& o) {
        const QString nazwa = NazwaParametru(o.Nazwa);
        if (nazwa.isEmpty() || konfiguracja.FindParam(nazwa) != nullptr)
            return;
        QStringList lista;
        if (CzyLista(o.Typ)) {
            // A drop list the driver cannot tell is no parameter to offer.
            if (!sterownik->QORDLLTekstListyParametru)
                return;
            QString linia;
            for (int j = 0; sterownik->QORDLLTekstListyParametru(o.Nazwa, j, linia) != 0; ++j) {
                PrzytnijTekstSterownika(linia);
                lista.append(linia);
                linia.clear();
            }
        }
        DodajParametrSterownika(sterownik->Wlasciciel, konfiguracja, o.Nazwa, o.Tytul, o.Domyslna, o.Dolna,
                                o.Gorna, o.Typ, o.Znacznik, &lista);
    });
}

void DodajParametrSterownika(QObject* wlasciciel, TMConfig& konfiguracja, const QString& nazwa,
                             const QString& tytul, const QString& domyslna, const QString& dolna,
                             const QString& gorna, int typ, int znacznik, const QStringList* lista)
{
    const QString identyfikator = NazwaParametru(nazwa);
    if (wlasciciel == nullptr || typ == 0 || identyfikator.isEmpty() ||
        konfiguracja.FindParam(identyfikator) != nullptr)
        return;
    TMCfgParam* p = konfiguracja.GetParams().Add(identyfikator);
    if (!tytul.trimmed().isEmpty())
        p->SetTitle(tytul);
    p->SetTag(znacznik);
    auto walidator = std::make_shared<TQORWalidatorParametru>(typ, domyslna, dolna, gorna);
    p->SetValue(walidator->WartoscDomyslna);
    TQORWalidatorParametru::Powiaz(*p, walidator);
    p->GetDropList().clear();
    if (lista != nullptr)
        p->SetDropList(*lista);
    switch (typ) {
    case 2:
    case 3:
    case 7: p->SetEditStyle(TMCfgParam::mesDrop); break;
    case 4:
    case 8: p->SetEditStyle(TMCfgParam::mesUpDown); break;
    case 5: p->SetEditStyle(TMCfgParam::mesCalendar); break;
    case 6: p->SetEditStyle(TMCfgParam::mesButton); break;
    default: p->SetEditStyle(TMCfgParam::mesNone); break;
    }
    p->SetAllowEdit(typ != 2 && typ != 7);
}

void PokazParametrySterownika(TQORSterownik* sterownik, TMConfig& konfiguracja, int zestaw)
{
    CzytajOpisy(sterownik, zestaw, [&](const TOpis& o) {
        if (TMCfgParam* p = konfiguracja.FindParam(NazwaParametru(o.Nazwa)); p != nullptr && !o.Nazwa.isEmpty())
            p->SetVisible(true);
    });
}
