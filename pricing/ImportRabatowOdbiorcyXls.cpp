/*
 * Takes spreadsheet lines into a recipient's price list, each as either a fixed price or a
 * discount. The import window calls back for every line; the line is checked, goods already shown
 * may need the operator's consent, and the value is then converted and stored. Three counters and
 * the last answer are shared by these steps, so Rozpocznij has to reset them before a run. A
 * summary of the counters closes the import.
 */
#include "pricing/ImportRabatowOdbiorcyXls.h"

#include "framework/ImportXls.h"
#include "framework/Liczby.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "pricing/QORRabatyNaWybraneTowary.h"

using namespace Qt::StringLiterals;

namespace ImportRabatowOdbiorcyXls_detail
{

constexpr double Prog = 0.0001;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWKRC"_s, QString::fromLatin1(id), domyslny);
}

QString Towar(const TPozycjaRabatuXls& p)
{
    return u"Towar["_s + QString::number(p.TowId) + u"] "_s + p.Nazwa;
}

// A missing or non-numeric field reads as 0, which later counts as not given.
double Liczba(const QVariantMap& m, const QString& klucz)
{
    return m.value(klucz).toDouble();
}

} // namespace ImportRabatowOdbiorcyXls_detail

namespace irx = ImportRabatowOdbiorcyXls_detail;

TPozycjaRabatuXls TPozycjaRabatuXls::ZPozycji(const QVariantMap& pozycja)
{
    TPozycjaRabatuXls p;
    p.TowId = pozycja.value(u"TowId"_s, -1).toInt();
    p.Nazwa = pozycja.value(u"Nazwa"_s).toString();
    p.Stawka = pozycja.value(u"Stawka"_s).toInt();
    p.StalaCena = irx::Liczba(pozycja, u"Cena"_s);
    p.Rabat = irx::Liczba(pozycja, u"CenaSp"_s);
    return p;
}

TImportRabatowOdbiorcyXls::TImportRabatowOdbiorcyXls(TQORRabatyNaWybraneTowary& rabaty, int trybPytaniaXls,
                                                     bool cenyBrutto)
    : TrybPytaniaXls(trybPytaniaXls), CenyBrutto(cenyBrutto), Rabaty(rabaty)
{
}

void TImportRabatowOdbiorcyXls::Rozpocznij()
{
    LicznikNowych = LicznikZaktualizowanych = LicznikOdrzuconych = 0;
    PytanieZadane = false;
    // In mode 0 this yes is the standing answer for the whole run; in the asking modes the
    // operator's reply replaces it before it is used.
    OdpowiedzAktualizuj = TrybPytaniaXls == 0;
}

void TImportRabatowOdbiorcyXls::ImportXls(TDmQORWDWykazy* wykazy)
{
    Rozpocznij();
    TImportXls::TParametry p;
    p.Tytul = irx::Tekst("MWyImportXlTFQorImpPokaz", u"Dod. rabat / stała cena dla wybranych towarów"_s);
    p.Wykazy = wykazy;
    p.TrybRabatow = true;
    p.ObslugaPozycji = [this](const QVariantMap& pozycja) {
        ImportujPozycjeXls(TPozycjaRabatuXls::ZPozycji(pozycja));
    };
    // Required by the window call; nothing here reads it afterwards.
    TMacSetOfIntegers znalezione;
    // The summary is owed whatever the window answers, an error included: the lines taken so far stay.
    struct TPodsumowanie {
        TImportRabatowOdbiorcyXls* Import;
        ~TPodsumowanie()
        {
            TxTools::MsgBox(Import->PodajPodsumowanie(), irx::Tekst("tXlTxToolsMsgBoxstrc_str", u"Uwaga"_s),
                            TxTools::mbIconInformation);
        }
    } podsumowanie{this};
    // The summary object was created before this call, so its destructor runs once the window has
    // returned or thrown, when the counters are final.
    PokazImportXls(p, znalezione);
}

QString TImportRabatowOdbiorcyXls::PodajPodsumowanie() const
{
    return irx::Tekst("TFmQORWyImportXlstr", u"Zaimportowane pozycje:"_s) + u"\n"_s +
           irx::Tekst("TFmQORWyImportXlstr_00001", u"nowe pozycje: "_s) + QString::number(LicznikNowych) +
           u"\n"_s + irx::Tekst("TFmQORWyImportXlstr_00002", u"zaktualizowane pozycje: "_s) +
           QString::number(LicznikZaktualizowanych) + u"\n"_s +
           irx::Tekst("TFmQORWyImportXlstr_00003", u"pominięte pozycje: "_s) +
           QString::number(LicznikOdrzuconych);
}

bool TImportRabatowOdbiorcyXls::CzyAktualizowac(const TPozycjaRabatuXls& p, bool jestCena, bool jestRabat)
{
    // Without a question the standing answer is applied and counted. In mode 1 that starts with
    // the second line that would need asking.
    if (TrybPytaniaXls == 0 || (TrybPytaniaXls == 1 && PytanieZadane)) {
        (OdpowiedzAktualizuj ? LicznikZaktualizowanych : LicznikOdrzuconych)++;
        return OdpowiedzAktualizuj;
    }
    if (TrybPytaniaXls != 1 && TrybPytaniaXls != 2)
        return true;
    QString pytanie = irx::Towar(p);
    Currency rabat, cena;
    // The stored discount is a fraction and is multiplied for display, 0.05 to 5, while the line's
    // own discount is already in percent.
    if (Rabaty.RabatyWlaczone && Rabaty.PodajRabatTowaru(p.TowId, rabat))
        pytanie += u" ma już ustawiony rabat: "_s +
                   TxfTools::ToString(rabat.Round(2) * Currency::FromInt(100), 0, 2) + u"%"_s;
    // The stored price is net; it is shown gross when the list works in gross prices, so that it
    // compares with the spreadsheet's figure.
    if (Rabaty.StaleCenyWlaczone && Rabaty.PodajStalaCene(p.TowId, cena))
        pytanie += u" ma już ustawioną stałą cenę: "_s +
                   FormatujLiczbeGrupujac(true, 2, CenyBrutto ? ObliczBrutto(p.Stawka, cena, 2) : cena);
    // The new values read as the program writes amounts, in the same form as the stored price beside them.
    pytanie += u"\nCzy zaktualizować "_s;
    if (jestCena)
        pytanie += u"stałą cenę na: "_s + FormatujKwote(false, Currency::FromDouble(p.StalaCena));
    if (jestRabat)
        pytanie += u"rabat na: "_s + FormatujKwote(false, Currency::FromDouble(p.Rabat));
    // Silences further questions in mode 1 only; mode 2 asks again regardless.
    PytanieZadane = true;
    OdpowiedzAktualizuj =
        TxTools::MsgBox(pytanie, u"Uwaga"_s, TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes;
    (OdpowiedzAktualizuj ? LicznikZaktualizowanych : LicznikOdrzuconych)++;
    return OdpowiedzAktualizuj;
}

void TImportRabatowOdbiorcyXls::ImportujPozycjeXls(const TPozycjaRabatuXls& p)
{
    const bool jestCena = p.StalaCena > irx::Prog;
    const bool jestRabat = p.Rabat > irx::Prog;
    // Equal flags mean that the line gives both values or neither. It is rejected before any
    // question about updating, so a faulty line cannot use up the single question of mode 1.
    if (jestCena == jestRabat) {
        TxTools::MsgBox(irx::Towar(p) +
                            (jestCena ? u" posiada ustawioną stałą cenę oraz rabat%. "_s
                                      : u" nie posiada ustawionych wartości ceny lub rabatu. "_s) +
                            u"Towar zostanie pominięty."_s,
                        u"Uwaga"_s, TxTools::mbIconInformation);
        ++LicznikOdrzuconych;
        return;
    }
    // Goods not shown are taken as new without asking; with no CzyPokazany set, that goes for
    // every line.
    if (!CzyPokazany || !CzyPokazany(p.TowId))
        ++LicznikNowych;
    else if (!CzyAktualizowac(p, jestCena, jestRabat))
        return;
    if (jestCena) {
        Currency cena = Currency::FromDouble(p.StalaCena);
        // The spreadsheet's price follows the list's mode, but the price list stores net.
        if (CenyBrutto)
            cena = ObliczNetto(p.Stawka, cena);
        Rabaty.UstawStalaCene(p.TowId, cena);
    } else {
        TQORRabatKontrahenta rabat(false, false);
        // Going through text applies the same parsing and range check as a typed discount: 12.346
        // is rounded to 12.35 and stored as 0.1235. A range error leaves here before the price
        // list changes.
        rabat.UstawZTekstu(TxfTools::ToString(TxfTools::Round(p.Rabat, 2), 2));
        Rabaty.UstawRabatTowaru(p.TowId, rabat.PodajWartosc());
    }
    // Called after the store, so the window can show the new value and a repeated line for the
    // same goods is then treated as an update.
    if (Odswiez)
        Odswiez(p.TowId);
}
