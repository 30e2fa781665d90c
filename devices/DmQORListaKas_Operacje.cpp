/*
 * Stores the operator's choice of devices and parameters as defaults, and finds receipts in the
 * database by number. The defaults go to the user's settings in a group derived from the database
 * name, under the parameter names and numbered id names, so whoever reads them back has to build
 * the same key and the same names. Both searches clear the caller's set, bind their values to a
 * query on the module's database and let one helper collect the DokId values.
 */
#include "devices/DmQORListaKas.h"

#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QSettings>
#include <memory>

using namespace Qt::StringLiterals;

namespace DmQORListaKas_Operacje_detail
{

// The settings names of the chosen ids by purpose; the purposes that never remember a choice share one.
QString PodstawaNazwId(int przeznaczenie, bool zDokumentem)
{
    switch (przeznaczenie) {
    case 6:
        return u"EksportId"_s;
    case 8:
        return u"ImportId"_s;
    case 10:
        return zDokumentem ? u"ParagonId"_s : u"ParDoBazyId"_s;
    default:
        return u"UrzadzenieId"_s;
    }
}

// The query is opened here, so the caller must already have connected it, set its SQL and bound
// its parameters. Rows are added to whatever the set holds, which is why both searches clear it
// first.
void WypelnijZbior(TKMQuery& q, TMacSetOfIntegers& zbior)
{
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        zbior.Add(q.FieldByName(u"DokId"_s).GetAsInteger());
}

// A text matched by LIKE as itself.
QString BezWzorca(const QString& tekst)
{
    QString w = tekst;
    // The escape sign itself is doubled first; done later, it would also double the signs just put
    // before "%" and "_". So "5%!" becomes "5!%!!".
    w.replace(u'!', u"!!"_s).replace(u'%', u"!%"_s).replace(u'_', u"!_"_s);
    return w;
}

} // namespace DmQORListaKas_Operacje_detail

using namespace DmQORListaKas_Operacje_detail;

// Keeps ASCII letters, digits and the underscore, so a "/" in the database name cannot split the
// settings key into further groups. Names that differ just in dropped characters end up with the
// same key.
QString NazwaBazyWKluczu(const QString& nazwaBazy)
{
    return TxTools::DelAnyOtherChar(TxTools::NoPl(nazwaBazy),
                                    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"_s);
}

QString KluczKontekstuUrzadzen(const QString& nazwaBazy)
{
    return u"Kontekst/"_s + NazwaBazyWKluczu(nazwaBazy);
}

// The question comes before the first write, so answering No leaves the stored defaults as they
// were and ends the caller's action with the exception.
void TDmQORListaKas::ZapamietajWybor(const TMacSetOfIntegers& idy)
{
    if (Przeznaczenie == 6) {
        TMCfgParam* rodzaj = CfgKontekst.FindParam(u"RodzajTransmisji"_s);
        if (rodzaj != nullptr && rodzaj->GetAsInteger() > 0) {
            const QString tekst =
                TMLgTools::GetString(Sekcja, u"str_00019"_s, u"Wybrano inny typ transmisji niż\r\n"_s) +
                TMLgTools::GetString(Sekcja, u"str_00020"_s,
                                     u"\"aktualizacja - otwarta zmiana fiskalna\".\r\n"_s) +
                TMLgTools::GetString(Sekcja, u"str_00021"_s,
                                     u"Czy na pewno zachować takie ustawienia jako domyślne?"_s);
            const QString tytul =
                TMLgTools::GetString(Sekcja, u"YesTxToolsMsgBoxstrc_str"_s, u"Uwaga: domyślny eksport"_s);
            if (TxTools::MsgBox(tekst, tytul, TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
                throw EQORPrzerwanie();
        }
    }
    std::unique_ptr<QSettings> rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(KluczKontekstuUrzadzen(PodajBazeDanych()->GetNazwaBazy()));
    const TMCfgParams& parametry = CfgKontekst.GetParams();
    for (int i = 0; i < parametry.GetCount(); ++i) {
        const TMCfgParam* p = parametry.GetItem(i);
        // Hidden parameters and those with a tag other than 1 are skipped, and what was stored for
        // them earlier stays.
        if (!p->GetVisible() || p->GetTag() != 1)
            continue;
        rejestr->remove(p->GetName());
        rejestr->setValue(p->GetName(), p->GetAsString());
    }
    // The names run without a gap from 0 and the one right after the last is always gone; longer earlier
    // choices leave values past it, which a reader stops before.
    const QString podstawa = PodstawaNazwId(Przeznaczenie, Dokument != nullptr);
    // Ids 4 and 9 under purpose 6 give EksportId0 = 4 and EksportId1 = 9, and EksportId2 is
    // removed; an empty set just removes EksportId0.
    for (int n = 0; n <= idy.GetCount(); ++n) {
        const QString nazwa = podstawa + QString::number(n);
        rejestr->remove(nazwa);
        if (n < idy.GetCount())
            rejestr->setValue(nazwa, idy.GetValues(n));
    }
    rejestr->endGroup();
    // Defaults the system refused to store reach the caller; what was written before stays.
    Ustawienia::Zapisz(*rejestr);
}

void TDmQORListaKas::ZnajdzParagonyPoNumerzeSystemowym(const QString& numerSystemowy,
                                                       TMacSetOfIntegers& znalezione, TDateTime dzien,
                                                       int numerKasy)
{
    znalezione.Clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    // The system number is the operator's text: bound, and escaped so that "%" and "_" match themselves.
    q.SetSQL(u"SELECT D.DokId FROM Dok D, TekstDok TD WHERE D.Data = :Dzien AND D.TypDok = 21 "
             u"AND D.DokId = TD.DokId AND TD.Znaczenie = 16 AND TD.Tekst like :Wzorzec escape '!' "_s);
    q.ParamByName(u"Dzien"_s).SetAsDateTime(dzien);
    // The separator after the number keeps 12 from matching 123. Register 3 and the number "12_4"
    // give the pattern "RT;3;12!_4;%".
    q.ParamByName(u"Wzorzec"_s)
        .SetAsString(u"RT;"_s + QString::number(numerKasy) + u";"_s + BezWzorca(numerSystemowy) + u";%"_s);
    WypelnijZbior(q, znalezione);
}

// Matches the number and the day without regard to the register, so one number can yield several
// receipts.
void TDmQORListaKas::ZnajdzParagonyPoNumerze(int numer, TMacSetOfIntegers& znalezione, TDateTime dzien)
{
    znalezione.Clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"SELECT DokId FROM Dok WHERE Data = :Dzien AND Param1 = :Numer AND TypDok = 21"_s);
    q.ParamByName(u"Dzien"_s).SetAsDateTime(dzien);
    q.ParamByName(u"Numer"_s).SetAsInteger(numer);
    WypelnijZbior(q, znalezione);
}
