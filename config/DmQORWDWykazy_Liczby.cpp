// Editing handlers of the numeric parameters that have rules of their own: history and novelty days, the
// price-change schedule period, the farmers' VAT refund rate, the shop number, shop columns, replication
// alarms, picture size, quick reports, workstations working through files and the exchange interval.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PunktyRejestracji.h"

#include <QStringList>
#include <climits>

using namespace EdycjaParametrow;

namespace
{
// Holds the dialog shared by all instances of the module. As a static local to the function it is
// ready on first use, even during the initialisation of other static objects.
TDmQORWDWykazy::TDialogTrybuPracyStanowisk& DialogTrybuPracy()
{
    static TDmQORWDWykazy::TDialogTrybuPracyStanowisk dialog;
    return dialog;
}

// The constant exists for the call in its initialiser, which registers the point before the
// program's own work starts. The lambda looks at the dialog when it is run, so one set after the
// registration is seen as well.
[[maybe_unused]] const bool ZgloszonyPunktDialogTrybuPracy =
    PunktyRejestracji::Zglos(QStringLiteral("TDmQORWDWykazy::UstawDialogTrybuPracyStanowisk"),
                             [] { return bool(DialogTrybuPracy()); });
} // namespace

// Has to be called before the button of the offline workstations is used, as that handler throws
// while no dialog is set. Passing an empty one takes the dialog away.
void TDmQORWDWykazy::UstawDialogTrybuPracyStanowisk(TDialogTrybuPracyStanowisk dialog)
{
    DialogTrybuPracy() = std::move(dialog);
}

// Text and integer come from one bounded number, so the two kinds cannot disagree. Unreadable text
// gives 365, "0" gives 1 and "20000" gives 9999.
void TDmQORWDWykazy::CfgWykazyParamsDniHistoriiDostawDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                            double& f, double& e, TDateTime& d)
{
    if (rodzaj != TMCfgParam::mftString && rodzaj != TMCfgParam::mftInteger) {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
        return;
    }
    i = Ogranicz(LiczbaLub(p.GetValue().trimmed(), 365), 1, 9999);
    t = QString::number(i);
}

// Text is bounded like an integer before it is stored. One that is no number is stored as 365; it
// does not keep the previous value.
void TDmQORWDWykazy::CfgWykazyParamsDniHistoriiDostawEncode(TMCfgParam& p, int rodzaj, const QString& t, int i,
                                                            double f, double e, TDateTime d)
{
    if (rodzaj == TMCfgParam::mftString)
        p.SetValue(QString::number(Ogranicz(LiczbaLub(t.trimmed(), 365), 1, 9999)));
    else if (rodzaj == TMCfgParam::mftInteger)
        p.SetValue(QString::number(Ogranicz(i, 1, 9999)));
    else
        p.DefaultEncode(rodzaj, t, i, f, e, d);
}

// The default 0 lies below the range, so a missing or unreadable number reads as 1, the shortest
// period.
void TDmQORWDWykazy::CfgWykazyParamsOkresObslugiHZCDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                          double& f, double& e, TDateTime& d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 1, 1800);
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

// The bounds cover integer writes; text goes through as given, and the decoder limits it on an
// integer read.
void TDmQORWDWykazy::CfgWykazyParamsOkresObslugiHZCEncode(TMCfgParam& p, int rodzaj, const QString& t, int i,
                                                          double f, double e, TDateTime d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(i, 1, 1800);
    p.DefaultEncode(rodzaj, t, i, f, e, d);
}

// Here an unreadable text gives 7 days, while a stored 0 or negative number gives 1.
void TDmQORWDWykazy::CfgWykazyParamsDomyslnieDniNowosciTowaruDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                    int& i, double& f, double& e, TDateTime& d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(p.GetValue().trimmed(), 7), 1, 99999);
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnieDniNowosciTowaruEncode(TMCfgParam& p, int rodzaj, const QString& t,
                                                                    int i, double f, double e, TDateTime d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(i, 1, 99999);
    p.DefaultEncode(rodzaj, t, i, f, e, d);
}

// Empty text leaves the value alone, but text that is no number sets 7. INT_MAX just keeps the
// number within int; the limit of 99999 is set by the encoder.
void TDmQORWDWykazy::CfgWykazyParamsDomyslnieDniNowosciTowaruSetText(TMCfgParam& p, const QString& tekst, int)
{
    if (tekst.trimmed().isEmpty())
        return;
    p.SetAsInteger(Ogranicz(LiczbaLub(tekst.trimmed(), 7), 1, INT_MAX));
}

// The way down stops at 1. The way up has no check here and relies on the encoder, which turns
// 100000 back into 99999.
void TDmQORWDWykazy::CfgWykazyParamsDomyslnieDniNowosciTowaruBtnClick(TMCfgParam& p, bool& wDol)
{
    const int v = p.GetAsInteger();
    if (!wDol)
        p.SetAsInteger(v + 1);
    else if (v >= 2)
        p.SetAsInteger(v - 1);
}

void TDmQORWDWykazy::CfgZakupyParamsZakupyPodatekVatRRDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                             double& f, double& e, TDateTime& d)
{
    if (rodzaj != TMCfgParam::mftInteger) {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
        return;
    }
    const int v = Ogranicz(LiczbaLub(p.GetValue(), 500), 0, 9900);
    // Rounds to the nearest ten, halves upwards: 504 gives 500 and 505 gives 510. Bounding first
    // keeps the number from being negative, where integer division would round the other way, and
    // as 9900 is itself a multiple of ten the result cannot exceed it.
    i = (v + 5) / 10 * 10;
}

void TDmQORWDWykazy::CfgZakupyParamsZakupyPodatekVatRRGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    tekst = FormatujStawkeVat(p.GetAsInteger(), pokaz);
}

void TDmQORWDWykazy::CfgZakupyParamsZakupyPodatekVatRRSetText(TMCfgParam& p, const QString& tekst, int)
{
    p.SetAsInteger(qint16(ZamienTekstNaStawkeVat(tekst, true)));
    Normalizuj(p);
}

// One click moves the stored rate by 100. Steps past the ends are caught by the decoder: from 0
// down, -100 reads as 0, and from 9900 up, 10000 reads as 9900.
void TDmQORWDWykazy::CfgZakupyParamsZakupyPodatekVatRRBtnClick(TMCfgParam& p, bool& wDol)
{
    p.SetAsInteger(p.GetAsInteger() + (wDol ? -100 : 100));
    Normalizuj(p);
}

void TDmQORWDWykazy::CfgFirmaParamsNrSklepuDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                  double& e, TDateTime& d)
{
    if (rodzaj != TMCfgParam::mftInteger) {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
        return;
    }
    int sklepy = 0;
    // The head office reads as 0 whatever is stored. Elsewhere the number may not exceed the count
    // of shops: with 12 shops a stored 15 reads as 12. The inner qMax keeps the upper bound from
    // falling below the lower one if the count is negative.
    i = CzyCentrala(false, sklepy) ? 0 : Ogranicz(LiczbaLub(p.GetValue(), 0), 0, qMax(Rola.LiczbaSklepow, 0));
}

// With pokaz unset the number is returned alone. Otherwise the order of tests decides: the head
// office comes first and hides the number, then remote price management, and the note on no chain
// appears when neither applies and the number is 0.
void TDmQORWDWykazy::CfgFirmaParamsNrSklepuGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    if (!pokaz)
        return;
    int sklepy = 0;
    if (CzyCentrala(false, sklepy))
        tekst = Tekst("Text_00003", "CENTRALA SIECI");
    else if (CzyZdalneZarzadzanieCenami())
        tekst = (Rola.LiczbaSklepow > 0 ? tekst + QStringLiteral(", ") : QString()) +
                Tekst("Text_00004", "ZDALNE ZARZĄDZANIE CENAMI");
    else if (v <= 0)
        tekst = Tekst("Text_00005", "BRAK OBSŁUGI SIECI");
}

void TDmQORWDWykazy::CfgCentralaParamsKonsolaZamRapSprzedIloscDniDecode(const TMCfgParam& p, int rodzaj,
                                                                        QString& t, int& i, double& f, double& e,
                                                                        TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // A negative number of days reads as 0; no upper limit is set here.
    i = qMax(i, 0);
}

// Zero stands for no limit and is shown by its meaning, whether or not pokaz is set, as the flag
// is ignored here.
void TDmQORWDWykazy::CfgCentralaParamsIleSklepowWidoczneNaCentrDokGetText(TMCfgParam& p, QString& tekst, bool)
{
    const int v = p.GetAsInteger();
    tekst = v != 0 ? QString::number(v) : Tekst("TDmQORWDCfgCentrText", "0 - widoczne wszystkie sklepy");
}

// Zero switches the mechanism off, and the unit says so, since a bare 0 could be taken for an
// immediate notice.
void TDmQORWDWykazy::CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKGetText(TMCfgParam& p, QString& tekst,
                                                                                 bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    if (pokaz)
        tekst += v == 0   ? Tekst("TDmQORWDCfgWykazText_00003", " minut [mechanizm wyłączony]")
                 : v == 1 ? Tekst("TDmQORWDCfgWykazText_00004", " minuty")
                          : Tekst("TDmQORWDCfgWykazText_00005", " minut");
}

// Zero imposes nothing and leaves the minutes to the shop; other values are shown as plain
// minutes.
void TDmQORWDWykazy::CfgCentralaParamsNarzucacSklepomCzasAlarmuReplikacjiGetText(TMCfgParam& p, QString& tekst,
                                                                                 bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    if (pokaz)
        tekst += v == 0 ? Tekst("TDmQORWDCfgCentrText_00001", " [ilość minut ustawiana na sklepie]")
                        : Tekst("TDmQORWDCfgCentrText_00002", " min");
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktGetText(TMCfgParam& p, QString& tekst,
                                                                               bool pokaz)
{
    const int v = p.GetAsInteger();
    // The label for 0 already contains the digit, so it replaces the number and is not added to
    // it.
    tekst = v == 0 && pokaz ? Tekst("TDmQORWDCfgSprzeText_00001", "0 - szukanie faktur podczas wydruku wyłączone")
                            : QString::number(v);
}

void TDmQORWDWykazy::CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    tekst = QString::number(p.GetAsInteger());
    if (pokaz)
        tekst += QStringLiteral(" kB");
}

// The kind asked for is ignored: one number, at least 0, is handed to Wypelnij for all the
// outputs. Unreadable text counts as 0.
void TDmQORWDWykazy::CfgInneParamsIleDniRaportySzybkieDecode(const TMCfgParam& p, int, QString& t, int& i,
                                                             double& f, double& e, TDateTime& d)
{
    Wypelnij(Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 0, INT_MAX), t, i, f, e, d);
}

namespace
{
// The offline handlers serve two kinds of workstation and tell them apart by the parameter's name.
// After a rename they would take the Dromix count without any error.
bool CzyKasix7(const TMCfgParam& p)
{
    return p.HasName(QStringLiteral("ZSKLiczbaKasKasix7Offline"));
}
} // namespace

void TDmQORWDWykazy::CfgUrzadzeniaParamsZSKLiczbaKasOfflineDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                  int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // No more workstations can work through files than there are of that kind. If their count
    // drops from 5 to 2, a stored 4 reads as 2 while the stored value stays.
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(i, 0, qMax(0, CzyKasix7(p) ? PodajLiczbeStanowiskKasix7() : PodajLiczbeStanowiskDromix()));
}

void TDmQORWDWykazy::CfgUrzadzeniaParamsZSKLiczbaKasOfflineGetText(TMCfgParam& p, QString& tekst, bool)
{
    const bool kasix7 = CzyKasix7(p);
    const int v = p.GetAsInteger();
    const int wszystkie = kasix7 ? PodajLiczbeStanowiskKasix7() : PodajLiczbeStanowiskDromix();
    // The parameter holds the workstations working through files, and the online ones are the
    // remainder: 5 in all with 2 stored shows 3 online. The decoder's bound keeps the difference
    // from going negative.
    tekst = QString::number(wszystkie - v) +
            (kasix7 ? Tekst("Text_00012", " online + ") : Tekst("TDmQORWDCfgUrzadText_00002", " online + ")) +
            QString::number(v) +
            (kasix7 ? Tekst("Text_00013", " przez pliki") : Tekst("TDmQORWDCfgUrzadText_00003", " przez plik"));
}

// The flag reports here whether the dialog was accepted; it is not the direction of a step as in
// the other click handlers. The dialog is given the module, and 1 for Kasix7 or 0 for the rest.
void TDmQORWDWykazy::CfgUrzadzeniaParamsZSKLiczbaKasOfflineBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    if (!DialogTrybuPracy())
        throw EMException(QStringLiteral("Okno trybu pracy stanowisk nie jest dostępne w tym programie"));
    zaakceptowano = DialogTrybuPracy()(*this, CzyKasix7(p) ? 1 : 0);
}

// Reads two fields as minutes and seconds and three as hours, minutes and seconds. Any other
// number of fields gives 15 minutes, so "10" does not mean ten minutes. All three arguments are
// rewritten to agree: "5:30" becomes "00:05:30" and 330 seconds.
void TDmQORWDWykazy::ZamienTekstNaOdstepCzasu(QString& tekst, int& sekundy, TDateTime& czas)
{
    const QStringList pola = tekst.trimmed().split(QLatin1Char(':'));
    int g = 0, m = 15, s = 0;
    // An unreadable field becomes -1, which the range test below turns away.
    auto pole = [](const QString& t) { return int(LiczbaLub(t.trimmed(), -1)); };
    if (pola.size() == 2) {
        m = pole(pola[0]);
        s = pole(pola[1]);
    } else if (pola.size() == 3) {
        g = pole(pola[0]);
        m = pole(pola[1]);
        s = pole(pola[2]);
    }
    // One bad field discards the whole interval, since mending it alone would give a time nobody
    // entered: "1:75:00" becomes 00:15:00. Zero in all fields passes as a valid interval.
    if (g < 0 || g > 23 || m < 0 || m > 59 || s < 0 || s > 59) {
        g = 0;
        m = 15;
        s = 0;
    }
    czas = TDateTime::EncodeTime(g, m, s);
    sekundy = g * 3600 + m * 60 + s;
    tekst = QStringLiteral("%1:%2:%3")
                .arg(g, 2, 10, QLatin1Char('0'))
                .arg(m, 2, 10, QLatin1Char('0'))
                .arg(s, 2, 10, QLatin1Char('0'));
}

void TDmQORWDWykazy::CfgCentralaParamsJQorReplKlientOdstepPolaczenDecode(const TMCfgParam& p, int, QString& t,
                                                                         int& i, double& f, double& e,
                                                                         TDateTime& d)
{
    t = p.GetValue().trimmed();
    ZamienTekstNaOdstepCzasu(t, i, d);
    // The real kinds carry the time as a fraction of a day, while the integer carries seconds: 15
    // minutes are 900 as an integer and about 0.0104 as a real.
    f = e = d.Value();
}

// Stores the normalised text, so what is kept can be read again unchanged. A wrong entry is stored
// as "00:15:00"; it does not leave the previous interval in place.
void TDmQORWDWykazy::CfgCentralaParamsJQorReplKlientOdstepPolaczenSetText(TMCfgParam& p, const QString& tekst,
                                                                          int)
{
    QString t = tekst.trimmed();
    int sekundy = 0;
    TDateTime czas;
    ZamienTekstNaOdstepCzasu(t, sekundy, czas);
    p.SetValue(t);
}
