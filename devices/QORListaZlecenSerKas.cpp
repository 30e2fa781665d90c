#include "devices/QORListaZlecenSerKas.h"

#include "devices/QORZlecenieSerKas.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace QORListaZlecenSerKas_detail
{

constexpr double SekundaDnia = 1.0 / 86400.0;

bool Cyfry(const QString& t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace QORListaZlecenSerKas_detail

using namespace QORListaZlecenSerKas_detail;

TQORListaZlecenSerKas::TQORListaZlecenSerKas(TQORBazaDanych& baza)
    : FBaza(baza), FDane(std::make_unique<TKMQuery>())
{
    TMFields& pola = FDane->GetFields();
    pola.Add(u"Naglowek"_s, ftString);
    pola.Add(u"ZlecId"_s, ftString);
    pola.Add(u"Status"_s, ftInteger);
    pola.Add(u"Typ"_s, ftInteger);
    pola.Add(u"Alarm"_s, ftInteger);
    pola.Add(u"OstZmiana"_s, ftDateTime);
    pola.Add(u"NieUsuwac"_s, ftInteger);
    // Rows of its own, held in memory: nothing is read from the database into them.
    FDane->SetOpenEmpty(true);
    FDane->Open();
}

TQORListaZlecenSerKas::~TQORListaZlecenSerKas() = default;

int TQORListaZlecenSerKas::PodajLiczbe() const
{
    return FDane->GetCount();
}

QString TQORListaZlecenSerKas::PodajZlecId(int indeks)
{
    if (indeks < 0 || indeks >= FDane->GetCount())
        return {};
    FDane->SetPosition(indeks);
    return FDane->FieldByName(u"ZlecId"_s).GetAsString().trimmed();
}

void TQORListaZlecenSerKas::Wyczysc()
{
    FDane->Close();
    FDane->Open();
}

void TQORListaZlecenSerKas::Wczytaj()
{
    const double granica = std::max(MinutDoUbicia, 0) * 60.0;
    const double naPotwierdzenie = std::min(std::max(SekundNaPotwierdzenie, 0) * 1.0, granica) * SekundaDnia;
    const double naRozpoczecie = std::min(std::max(MinutNaRozpoczecie, 0) * 60.0, granica) * SekundaDnia;
    Wyczysc();
    TKMQuery q;
    FBaza.PowiazQuery(q);
    q.SetSQL(u"/* Wyszukiwanie zlecen dla danej kasy */\r\nselect ParNazwa, ParWartosc from KasPar\r\n"
             "where KasaId = :Id\r\nand   upper(ParNazwa) like :Wzorzec escape '!'\r\norder by ParNazwa"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(KasaId);
    q.ParamByName(u"Wzorzec"_s).SetAsString(WzorzecNazwyZlecenia(u"_Z"_s));
    q.Open();
    // "_z" is an order too, and SQLite's LIKE ignores letter case where PostgreSQL's does not.
    std::map<QString, QString> zlecenia;
    for (; !q.GetEof(); q.Next()) {
        const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
        if (nazwa.size() < 2 || nazwa[0] != u'_' || nazwa[1].toUpper() != u'Z')
            continue;
        const QString id = nazwa.mid(2).trimmed();
        if (id.size() != 24 || !Cyfry(id))
            continue;
        zlecenia[id] = q.FieldByName(u"ParWartosc"_s).GetAsString().trimmed();
    }
    q.Close();
    std::set<int> typyWczesniej;
    for (const auto& [id, naglowek] : zlecenia) {
        const TNaglowekZleceniaSerKas n = DekodujNaglowekZlecenia(naglowek);
        const bool typ = Typy.count(n.Typ) != 0;
        const int s = n.Status;
        bool wpis = false;
        switch (Tryb) {
        case 0:
        case 1:
        case 2:
            wpis =
                (s == 3 || s == 4) && FPominiete.count(id) == 0 && (Tryb == 0 || (Tryb == 1) == (n.Typ != 6));
            break;
        case 3:
            wpis = (s == 1 && n.OstZmiana.Value() <= CzasOdniesienia.Value() - naPotwierdzenie) ||
                   (s == 2 && n.OstZmiana.Value() <= CzasOdniesienia.Value() - naRozpoczecie);
            break;
        case 4:
            wpis = s >= 5 && s <= 7 && !n.NieUsuwac;
            break;
        case 5:
            wpis = s == 2 && typ && typyWczesniej.insert(n.Typ).second;
            break;
        case 7:
            wpis = (s == 1 || s == 2) && typ;
            break;
        case 8:
            wpis = typ && ((s >= 1 && s <= 4) || n.OstZmiana.Value() >= CzasOdniesienia.Value());
            break;
        case 9:
            wpis = s >= 5 && s <= 7 && typ;
            break;
        case 10:
            wpis = typ && (((s == 1 || s == 2) && n.Licznik != 0) ||
                           (s == 3 && (n.Alarm || !n.Opis.trimmed().isEmpty())) ||
                           ((s == 4 || s == 5) && n.Alarm) || s == 6);
            break;
        default:
            wpis = s == 1;
        }
        if (!wpis)
            continue;
        FDane->Append();
        FDane->FieldByName(u"Naglowek"_s).SetAsString(naglowek);
        FDane->FieldByName(u"ZlecId"_s).SetAsString(id);
        FDane->FieldByName(u"Status"_s).SetAsInteger(s);
        FDane->FieldByName(u"Typ"_s).SetAsInteger(n.Typ);
        FDane->FieldByName(u"Alarm"_s).SetAsInteger(n.Alarm ? 1 : 0);
        FDane->FieldByName(u"OstZmiana"_s).SetAsDateTime(n.OstZmiana);
        FDane->FieldByName(u"NieUsuwac"_s).SetAsInteger(n.NieUsuwac ? 1 : 0);
    }
}

bool TQORListaZlecenSerKas::UniewaznijWszystkie()
{
    const int liczba = PodajLiczbe();
    if (liczba == 0)
        return false;
    try {
        for (int i = 0; i < liczba; ++i) {
            if (i == 0) {
                FBaza.StartTransakcji();
            } else if (i % 20 == 0) {
                FBaza.KoniecTransakcji();
                FBaza.StartTransakcji();
            }
            int typ = 0;
            UniewaznijZlecenie(FBaza, KasaId, PodajZlecId(i), typ);
        }
        FBaza.KoniecTransakcji();
    } catch (...) {
        if (FBaza.GetCzyWTransakcji())
            FBaza.WycofTransakcji();
        throw;
    }
    return true;
}
