#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <functional>

#include <QThread>
#include <QVariant>

using namespace Qt::StringLiterals;

void TDmQORListaTowarow::ZmienTowaryPartiami(TPostep& postep, const QString& tytul, int akcja,
                                             const TAnaliza& analiza, const TPartia& partia,
                                             const QString& tekstZmiany, bool sklepyTylkoZCentrali)
{
    constexpr int LimitPartii = 255;
    TQORBazaDanych& baza = *PodajBazeDanych();
    const bool sklepy = akcja > 0 && (Wykazy->CzyCentrala(false) ||
                                      (!sklepyTylkoZCentrali && Wykazy->CzyZdalneZarzadzanieCenami()));
    postep.UstawTekst1(tytul);
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (ZaznaczoneTowary.GetCount() == 0)
        return;
    postep.UstawTekst2(u"Analiza potrzeb..."_s);
    TMacSetOfIntegers potrzebne;
    analiza(potrzebne, postep);
    postep.UstawTekst2(u"Zmiana potrzebna dla %1 z zaznaczonych %2"_s.arg(potrzebne.GetCount())
                           .arg(ZaznaczoneTowary.GetCount()));
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    QThread::msleep(PauzaPartiiMs);

    const std::vector<int>& idy = potrzebne.Values();
    for (size_t od = 0; od < idy.size(); od += LimitPartii) {
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        TMacSetOfIntegers partiaIdow;
        const size_t ile = std::min<size_t>(LimitPartii, idy.size() - od);
        for (size_t i = 0; i < ile; ++i)
            partiaIdow.Add(idy[od + i]);
        const QString lista = FormatujListeLiczb(partiaIdow, 1, 16, true);
        baza.StartTransakcji();
        try {
            // The change rows and the shops' stamps are read by nobody here: on PostgreSQL they travel with
            // the batch's other statements and the commit in one exchange.
            if (akcja > 0)
                baza.ExecSQLWKolejce(u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
                                     "select :Sesja, getdate(), :Akcja, 9, "_s +
                                         (tekstZmiany.isEmpty() ? u"''"_s : tekstZmiany) +
                                         u", TowId from Towar where TowId in (\r\n"_s + lista + u')',
                                     {{u"Sesja"_s, baza.GetSesjaId()}, {u"Akcja"_s, akcja}});
            partia(lista);
            if (sklepy)
                baza.ExecSQLWKolejce(
                    u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n"_s + lista +
                    u')');
            baza.KoniecTransakcji();
        } catch (...) {
            baza.WycofTransakcji();
            throw;
        }
        LiczbaZmienionych += int(ile);
        postep.UstawTekst3(u"Gotowe dla: %1 z %2"_s.arg(od + ile).arg(idy.size()));
        QThread::msleep(PauzaPartiiMs);
    }
}

namespace DmQORListaTowarow_Partie_detail
{

TDmQORListaTowarow::TWeryfikacjaHasla& WeryfikacjaHasla()
{
    static TDmQORListaTowarow::TWeryfikacjaHasla weryfikacja;
    return weryfikacja;
}

[[maybe_unused]] const bool ZgloszonyPunktWeryfikacjaHasla = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawWeryfikacjeHasla"), [] { return bool(WeryfikacjaHasla()); });

} // namespace DmQORListaTowarow_Partie_detail

namespace partie = DmQORListaTowarow_Partie_detail;

void TDmQORListaTowarow::CzytajZaznaczone(
    const QString& zapytanie, bool zWarunkiem,
    const std::function<void(int towId, const QVariantList& wiersz)>& wiersz, const QString& kolumnaId)
{
    // Nothing marked reads nothing: an empty id list is no statement.
    if (ZaznaczoneTowary.GetCount() == 0)
        return;
    QString sql = zapytanie;
    if (ZaznaczoneTowary.GetCount() <= 255)
        sql += (zWarunkiem ? u"and   "_s : u"where "_s) + kolumnaId + u" in (\r\n"_s +
               FormatujListeLiczb(ZaznaczoneTowary, 1, 16, true) + u")\r\n"_s;
    sql += u"order by "_s + kolumnaId;
    const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(sql);
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int towId = int(TMField::NaCalkowita(w[0]));
        if (ZaznaczoneTowary.Contains(towId))
            wiersz(towId, w);
    }
}

QString TDmQORListaTowarow::TekstAkcji(const char16_t* id, const char16_t* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, QString::fromUtf16(id), QString::fromUtf16(domyslny));
}

void TDmQORListaTowarow::UstawWeryfikacjeHasla(TWeryfikacjaHasla weryfikacja)
{
    partie::WeryfikacjaHasla() = std::move(weryfikacja);
}

bool TDmQORListaTowarow::WykonajAkcjeGrupowa(const QString& tytul,
                                             const std::function<void(TPostep&)>& operacja,
                                             const std::function<QString()>& sukces,
                                             const QString& przerwanie, bool ograniczona,
                                             const QString& tytulPrzerwania)
{
    // A refused verification stops as well as a failed one: nothing may change without the password.
    if (!ograniczona && partie::WeryfikacjaHasla() &&
        !partie::WeryfikacjaHasla()(*PodajBazeDanych(), 3, false))
        throw EQORPrzerwanie();
    LiczbaZmienionych = 0;
    const bool gotowe = WykonajZPostepem(Wykazy, true, nullptr, operacja);
    if (gotowe && !ograniczona)
        TxTools::MsgBox(sukces(), tytul, 64);
    else if (!gotowe)
        TxTools::MsgBox(przerwanie, tytulPrzerwania.isEmpty() ? tytul : tytulPrzerwania, 48);
    Wczytaj();
    return gotowe;
}

void TDmQORListaTowarow::PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    const QString tytul = TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, u"aifTxToolsMsgBoxstrc_str_00001"_s,
                                               u"Aktualizacja do zamkniętej zmiany fiskalnej"_s);
    struct TKawalek {
        const char16_t* Id;
        const char16_t* Tekst;
        const char16_t* Koniec;
    };
    static constexpr TKawalek Pytanie[] = {
        {u"TDmQORLiPMIAkcjastr_00031",
         u"Operacja ustawia wskazanym towarom flagi eksportu \"aktualizacja do zamkniętej zmiany "
         u"fiskalnej\".",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00040",
         u"W celu wymuszenia eksportu wprowadzonych zmian należy uruchomić transmisję towarów w trybie "
         u"\"aktualizacja - zamknięta zmiana fiskalna\".",
         u"\r\n\r\n"},
        {u"TDmQORLiPMIAkcjastr_00041",
         u"UWAGA: W celu aktualizacji bazy na urządzeniach w trybie zamkniętej zmiany fiskalnej, przed "
         u"uruchomieniem eksportu, wymagane jest:",
         u"\r\n\r\n"},
        {u"TDmQORLiPMIAkcjastr_00042",
         u"- wykonanie raportów dobowych na kasach (kasy muszą być po raporcie dobowym)", u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00043",
         u"- wykonanie importu sprzedaży z kas do programu Qorvana (dla kas Novitus dodatkowo może być "
         u"wymagane "
         u"zerowanie liczników sprzedaży)",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00044", u"- zmiana kolejności stawek VAT w kasach fiskalnych (jeśli dotyczy)",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00045",
         u"- w przypadku zmiany konfiguracji stawek VAT, ustawienie tablicy stawek VAT w programie, zgodnie "
         u"z "
         u"aktualną konfiguracją",
         u"\r\n"},
        {u"TDmQORLiPMIAkcjastr_00046",
         u"kasy (dotyczy sterowników z dostępną opcją \"Tablica stawek VAT\" w zakładce \"Inne "
         u"ustawienia\").",
         u"\r\n\r\n"},
        {u"TDmQORLiPMIAkcjastr_00047", u"Czy kontynuować?", u""},
    };
    QString pytanie;
    for (const TKawalek& k : Pytanie)
        pytanie += TekstAkcji(k.Id, k.Tekst) + QString::fromUtf16(k.Koniec);
    if (TxTools::MsgBox(pytanie, tytul, 36) != 6)
        return;
    WykonajAkcjeGrupowa(
        tytul, [this](TPostep& postep) { WykonajAktualizacjeDoZamknietejZmianyFiskalnej(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00026", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00024",
                   u"Operacja została przerwana.\r\n Aktualizacja mogła zostać zmieniona tylko dla części "
                   u"towarów."));
}

void TDmQORListaTowarow::WykonajAktualizacjeDoZamknietejZmianyFiskalnej(TPostep& postep)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        // Goods no till holds need nothing.
        CzytajZaznaczone(u"select TowId from KasTow\r\n"_s, false,
                         [&](int towId, const QVariantList&) { potrzebne.Add(towId); });
    };
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset Zmiana = getdate()\r\nwhere TowId in ("_s + lista + u")\r\n"_s);
        baza.ExecSQL(u"update KasTow\r\nset ZmianyInne = 1\r\nwhere TowId in ("_s + lista + u")\r\n"_s);
    };
    ZmienTowaryPartiami(
        postep,
        TekstAkcji(u"WewnGrupAFmProgrUstawTek_00004", u"aktualizacja do \"zamkniętej zmiany fiskalnej\""), 0,
        analiza, partia);
}
