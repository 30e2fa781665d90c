// Editing handlers of the code and format parameters: barcode lengths, own-code prefixes and numbers,
// weighed-code ranges, the first PLU, the collective-package quantity, the CKU prefix, the fixed texts of
// documents, the JPK separator and the service addresses; and the times of day of the day-closing services.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/xTools.h"

#include <QRegularExpression>
#include <cmath>
#include <climits>

using namespace EdycjaParametrow;

namespace
{
// Holds the one replacement source shared by the setter and StaleTekstyZCentrali. It starts empty,
// and an empty source means that the commands themselves are read.
TDmQORWDWykazy::TStaleTekstyZCentrali& ZastepczeStaleTekstyZCentrali()
{
    // Being local to the function, the source is constructed on first use, so it can be set or
    // asked for without depending on the order in which static objects are initialised.
    static TDmQORWDWykazy::TStaleTekstyZCentrali zrodlo;
    return zrodlo;
}

// The head office's commands of this shop, read afresh; none when the database is no shop of a chain.
std::optional<TQORPoleceniaCentraliDlaSklepu> PoleceniaSklepu(TDmQORWDWykazy& wykazy)
{
    // The number itself is not used here; what counts is whether one could be given at all.
    // Outside a shop the commands are not read.
    int nrSklepu = 0;
    if (!wykazy.PodajNumerSklepu(nrSklepu, false))
        return std::nullopt;
    TQORPoleceniaCentraliDlaSklepu polecenia(&wykazy);
    polecenia.Wczytaj();
    return polecenia;
}

// Head office's value of the fixed document texts while it replicates them to this shop, from its commands
// read afresh at each call; a source set in their place answers instead.
std::optional<int> StaleTekstyZCentrali(TDmQORWDWykazy& wykazy)
{
    // The replacement is asked first, so while one is set the commands are not read at all, and
    // its empty answer also counts as an answer.
    if (ZastepczeStaleTekstyZCentrali())
        return ZastepczeStaleTekstyZCentrali()(wykazy);
    TQORPoleceniaCentraliDlaSklepu polecenia(&wykazy);
    polecenia.Wczytaj();
    // An empty result tells the callers to keep the shop's own value; it differs from a head
    // office value of 0, which is imposed like any other.
    if (!polecenia.StaleTekstyDokZCentrali)
        return std::nullopt;
    return polecenia.StaleTekstyDokParamZCentrali;
}

// The integer of an untrimmed stored text (0 when it is no number) brought into a range; other kinds default.
void ZakresDecode(const TMCfgParam& p, int rodzaj, int min, int max, bool przycinac, qint64 domyslna, QString& t,
                  int& i, double& f, double& e, TDateTime& d)
{
    // The bounds are applied after the default is substituted, so a default outside the range is
    // moved into it too: default 0 with the range 1 to 20 gives 1. Reads of other kinds see the
    // stored text without these bounds.
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(przycinac ? p.GetValue().trimmed() : p.GetValue(), domyslna), min, max);
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

// The default decoding, its integer then bounded.
void OgraniczonyDecode(const TMCfgParam& p, int rodzaj, int min, int max, QString& t, int& i, double& f,
                       double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(i, min, max);
}

// Text that is no number falls back to the parameter's present integer, so a typing error leaves
// the value as it was, while a number out of range goes to the nearer bound: with 1 to 9999999,
// "abc" over 5 keeps 5 and "0" gives 1.
void OgraniczonySetText(TMCfgParam& p, const QString& tekst, int min, int max)
{
    p.SetAsInteger(Ogranicz(LiczbaLub(tekst.trimmed(), p.GetAsInteger()), min, max));
}
} // namespace

// The source is held outside the object, so it applies to all instances of the module in the
// process. Setting an empty one brings back reading from the commands.
void TDmQORWDWykazy::UstawStaleTekstyZCentrali(TStaleTekstyZCentrali zrodlo)
{
    ZastepczeStaleTekstyZCentrali() = std::move(zrodlo);
}

// An integer read lies between 1 and 20. A text that is no number counts as 0 and so reads as 1.
void TDmQORWDWykazy::CfgParamsKodKreskowyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                double& e, TDateTime& d)
{
    ZakresDecode(p, rodzaj, 1, 20, false, 0, t, i, f, e, d);
}

// Keeps the minimum from passing the maximum: a larger number is dropped without a message and the
// old value stays. To move from 8 and 13 to 14 and 20, the maximum has to be written first,
// because 14 is refused while the maximum is still 13.
void TDmQORWDWykazy::CfgParamsMinKodKreskowyEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                                   double e, TDateTime d)
{
    if (rodzaj != TMCfgParam::mftInteger) {
        p.DefaultEncode(rodzaj, t, i, f, e, d);
        return;
    }
    // A maximum that cannot be found sets no limit. Equal lengths are accepted, which allows codes
    // of one fixed length.
    const TMCfgParam* maks = CfgWykazy.FindParam(QStringLiteral("MaxKodKreskowy"));
    if (maks == nullptr || maks->GetAsInteger() >= i)
        p.SetValue(QString::number(i));
}

// The mirror of the minimum's encoder: a maximum below the present minimum is dropped. When both
// go down, from 8 and 13 to 4 and 6, the minimum has to be written first.
void TDmQORWDWykazy::CfgParamsMaxKodKreskowyEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                                   double e, TDateTime d)
{
    if (rodzaj != TMCfgParam::mftInteger) {
        p.DefaultEncode(rodzaj, t, i, f, e, d);
        return;
    }
    const TMCfgParam* min = CfgWykazy.FindParam(QStringLiteral("MinKodKreskowy"));
    if (min == nullptr || min->GetAsInteger() <= i)
        p.SetValue(QString::number(i));
}

// Without pokaz the text is the bare number, with no unit to strip. The three Polish plural forms
// are chosen for small numbers: 1, then 2 to 4, then the rest. The rule suffices up to 21; at 22
// Polish returns to the form used for 2 to 4.
void TDmQORWDWykazy::CfgParamsIleZnakowGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    if (pokaz)
        tekst += v == 1             ? Tekst("Text", " znak")
                 : v >= 2 && v <= 4 ? Tekst("Text_00001", " znaki")
                                    : Tekst("Text_00002", " znaków");
}

// An integer read lies between 200 and 209. Since the default 0 is bounded as well, an unreadable
// text gives 200.
void TDmQORWDWykazy::CfgParamsPrefixKoduWlasnegoDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                       double& f, double& e, TDateTime& d)
{
    ZakresDecode(p, rodzaj, 200, 209, false, 0, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgParamsPierwszyKodWlasnyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                      double& f, double& e, TDateTime& d)
{
    OgraniczonyDecode(p, rodzaj, 1, 9999999, t, i, f, e, d);
}

// Uses the same limits as the decoder above. Change both together, or a number accepted here would
// read back as a different one.
void TDmQORWDWykazy::CfgParamsPierwszyKodWlasnySetText(TMCfgParam& p, const QString& tekst, int)
{
    OgraniczonySetText(p, tekst, 1, 9999999);
}

void TDmQORWDWykazy::CfgWykazyParamsPierwszyKodWazonyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                            double& f, double& e, TDateTime& d)
{
    OgraniczonyDecode(p, rodzaj, 1, 99999999, t, i, f, e, d);
}

// These limits have one digit more than those of the own code, eight nines against seven, and must
// agree with the decoder above.
void TDmQORWDWykazy::CfgWykazyParamsPierwszyKodWazonySetText(TMCfgParam& p, const QString& tekst, int)
{
    OgraniczonySetText(p, tekst, 1, 99999999);
}

void TDmQORWDWykazy::CfgWykazyParamsOffsetPLUDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                    double& f, double& e, TDateTime& d)
{
    OgraniczonyDecode(p, rodzaj, 1, 99999, t, i, f, e, d);
}

// Cleared text means the first number, 1, whereas text that is no number keeps the present value.
void TDmQORWDWykazy::CfgWykazyParamsOffsetPLUSetText(TMCfgParam& p, const QString& tekst, int)
{
    // The limits of int are there to let the 64-bit number fit the argument; the real range, 1 to
    // 99999, belongs to the decoder. Normalizuj is therefore called after both branches.
    if (tekst.trimmed().isEmpty())
        p.SetAsInteger(1);
    else
        p.SetAsInteger(Ogranicz(LiczbaLub(tekst.trimmed(), p.GetAsInteger()), INT_MIN, INT_MAX));
    Normalizuj(p);
}

// The step is written without a check of its own. Going down from 1 writes 0, which the decoder
// reads as 1 again, so the range is kept in one place.
void TDmQORWDWykazy::CfgWykazyParamsOffsetPLUBtnClick(TMCfgParam& p, bool& wDol)
{
    p.SetAsInteger(p.GetAsInteger() + (wDol ? -1 : 1));
    Normalizuj(p);
}

// Unlike the other ranges here, the text is trimmed first and an unreadable one gives 7, not the
// lower bound. A stored 0 is a number, so it gives 1.
void TDmQORWDWykazy::CfgWykazyParamsMaxIloscWOpakZbKoduDodDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                 int& i, double& f, double& e, TDateTime& d)
{
    ZakresDecode(p, rodzaj, 1, 999999999, true, 7, t, i, f, e, d);
}

// Bounds integers before they are stored. The other kinds go through unbounded, which is why the
// decoder has to apply the range again when reading.
void TDmQORWDWykazy::CfgWykazyParamsMaxIloscWOpakZbKoduDodEncode(TMCfgParam& p, int rodzaj, const QString& t,
                                                                 int i, double f, double e, TDateTime d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(i, 1, 999999999);
    p.DefaultEncode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgWykazyParamsMaxIloscWOpakZbKoduDodSetText(TMCfgParam& p, const QString& tekst, int)
{
    if (tekst.trimmed().isEmpty())
        return;
    // The default -1 lets one test turn away unreadable text, zero and negative numbers, and the
    // present value then stays. Cutting to INT_MAX keeps a very long number from overflowing int.
    const qint64 v = LiczbaLub(tekst.trimmed(), -1);
    if (v > 0)
        p.SetAsInteger(Ogranicz(v, 1, INT_MAX));
}

// At either end of the range, 1 and 999999999, a click writes nothing. The upper check also comes
// before the addition, so the sum stays within int.
void TDmQORWDWykazy::CfgWykazyParamsMaxIloscWOpakZbKoduDodBtnClick(TMCfgParam& p, bool& wDol)
{
    const int v = p.GetAsInteger();
    if (!wDol && v < 999999999)
        p.SetAsInteger(v + 1);
    else if (wDol && v > 1)
        p.SetAsInteger(v - 1);
}

void TDmQORWDWykazy::CfgCentralaParamsPrefixCKUDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                      double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    if (rodzaj == TMCfgParam::mftString)
        t = t.trimmed();
}

// Head office's value replaces the integer alone; a read as text still gives what is stored in
// this shop.
void TDmQORWDWykazy::CfgInneParamsTekstyDodatkoweDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                        double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    int nrSklepu = 0;
    // The shop is checked here because StaleTekstyZCentrali does not check it, unlike
    // PoleceniaSklepu, which does so itself.
    if (rodzaj == TMCfgParam::mftInteger && PodajNumerSklepu(nrSklepu, false))
        if (const auto zCentrali = StaleTekstyZCentrali(*this))
            i = *zCentrali;
}

// While head office replicates the texts, the choice is not simply refused: after the warning,
// head office's index takes its place and goes down the usual path, so the stored value comes to
// agree with the imposed one.
void TDmQORWDWykazy::CfgInneParamsTekstyDodatkoweSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    int nrSklepu = 0;
    if (PodajNumerSklepu(nrSklepu, false))
        if (const auto zCentrali = StaleTekstyZCentrali(*this)) {
            TxTools::MsgBox(Tekst("str_00076", "W centrali jest włączona replikacja Stałych tekstów dodatkowych "
                                               "dokumentów.\n") +
                                Tekst("str_00077", "W takim przypadku parametr \"Teksty dodatkowe\" można "
                                                   "ustawiać tylko w centrali."),
                            Tekst("TxToolsMsgBoxstrc_str_00002", "UWAGA!"), 48);
            indeks = *zCentrali;
        }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

// In a shop the integer comes from head office's commands alone and the stored value is not looked
// at. The default decoding serves the other kinds and databases that are no shop of a chain.
void TDmQORWDWykazy::CfgFirmaParamsNaliczaniePktLojWCentraliDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                   int& i, double& f, double& e, TDateTime& d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        if (const auto polecenia = PoleceniaSklepu(*this)) {
            i = polecenia->NaliczaniePktLojWCentrali ? 1 : 0;
            return;
        }
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgFirmaParamsNaliczaniePktLojWCentraliSetText(TMCfgParam& p, const QString& tekst,
                                                                    int indeks)
{
    // Index 0 passes without reading the commands or a message. That does not switch the setting
    // off in a shop, because the decoder above answers from the commands.
    if (indeks > 0)
        if (const auto polecenia = PoleceniaSklepu(*this)) {
            TxTools::MsgBox(Tekst("TDmQORWDCfgFirmastr", "Parametr: ") + p.GetTitle() +
                                Tekst("WDCfgFirmastrSenderTitle",
                                      " jest ustawiany w centrali i narzucany w trakcie replikacji.\n") +
                                Tekst("TDmQORWDCfgFirmastr_00001", "Nie można go ustawiać na sklepie."),
                            Tekst("rmaTxToolsMsgBoxstrc_str", "UWAGA!"), 48);
            indeks = polecenia->NaliczaniePktLojWCentrali ? 1 : 0;
        }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

// Head office can force the setting on but not off: just a stored 0 is turned into 1, and other
// values stay. The commands are read for 0 alone, which spares the other reads that work.
void TDmQORWDWykazy::CfgWykazyParamsStratyMiesaWgSprzedazyDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                 int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    if (rodzaj == TMCfgParam::mftInteger && i == 0)
        if (const auto polecenia = PoleceniaSklepu(*this); polecenia && polecenia->NarzucacSklepomStraty)
            i = 1;
}

// Matches the decoder: index 0 is the one choice head office can forbid, and it is replaced by 1
// before being stored.
void TDmQORWDWykazy::CfgWykazyParamsStratyMiesaWgSprzedazySetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    if (indeks == 0)
        if (const auto polecenia = PoleceniaSklepu(*this); polecenia && polecenia->NarzucacSklepomStraty) {
            TxTools::MsgBox(Tekst("MWDCfgWykazTxToolsMsgBox", "Centrala narzuca wartość tego parametru"),
                            Tekst("MWDCfgWykazTxToolsMsgBox_00001", "Blokada dla sklepu w sieci"), 64);
            indeks = 1;
        }
    CfgParamsReadOnlyDropSetText(p, tekst, indeks);
}

// The separator is stored between two bars, and trimming comes before they are removed. A
// separator that is a space thus survives: "| |" is unchanged by trimming and gives " ".
void TDmQORWDWykazy::CfgInneParamsJPKSeparatorSekcjiBNrDokDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                 int& i, double& f, double& e, TDateTime& d)
{
    if (rodzaj != TMCfgParam::mftString && rodzaj != TMCfgParam::mftInteger) {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
        return;
    }
    QString s = p.GetValue().trimmed();
    // A lone bar is taken as the separator itself and kept. From two characters up, one bar at
    // most is taken from each end, so "||" gives an empty separator and "|||" gives "|".
    if (s.size() >= 2) {
        if (s.startsWith(QLatin1Char('|')))
            s.remove(0, 1);
        if (s.endsWith(QLatin1Char('|')))
            s.chop(1);
    }
    t = s;
    i = int(LiczbaLub(s, 0));
}

// Puts on the bars that the decoder takes off. An empty text is stored as "||" and reads back as
// empty.
void TDmQORWDWykazy::CfgInneParamsJPKSeparatorSekcjiBNrDokEncode(TMCfgParam& p, int rodzaj, const QString& t,
                                                                 int i, double f, double e, TDateTime d)
{
    if (rodzaj == TMCfgParam::mftString)
        p.SetValue(QLatin1Char('|') + t + QLatin1Char('|'));
    else if (rodzaj == TMCfgParam::mftInteger)
        p.SetValue(QLatin1Char('|') + QString::number(i) + QLatin1Char('|'));
    else
        p.DefaultEncode(rodzaj, t, i, f, e, d);
}

namespace
{
// When the address does not apply, the edit is ignored. The field is then shown empty by the
// GetText handlers, and writing that back would wipe the stored address.
void AdresSetText(TMCfgParam& p, const QString& tekst, bool dotyczy)
{
    if (!dotyczy)
        return;
    QString t = tekst.trimmed();
    // The cut at 255 characters can leave a space at the end, hence the second trimming.
    if (t.size() > 255)
        t = t.left(255).trimmed();
    p.SetValue(t);
}
} // namespace

// Without central price lists the address is hidden, not deleted; it shows again once they are on.
void TDmQORWDWykazy::CfgCentralaParamsURLTalvexowGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = CzyCentralneCenniki() ? p.GetAsString().trimmed() : QString();
}

void TDmQORWDWykazy::CfgCentralaParamsURLTalvexowSetText(TMCfgParam& p, const QString& tekst, int)
{
    AdresSetText(p, tekst, CzyCentralneCenniki());
}

// Follows the same rule as the address above, but depends on the web reports.
void TDmQORWDWykazy::CfgInneParamsURLRavilowGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = CzyRaportyWWW() ? p.GetAsString().trimmed() : QString();
}

void TDmQORWDWykazy::CfgInneParamsURLRavilowSetText(TMCfgParam& p, const QString& tekst, int)
{
    AdresSetText(p, tekst, CzyRaportyWWW());
}

// --- Times of day: minutes after midnight ---

void TDmQORWDWykazy::CfgInneParamsGodzinaZamknieciaDniaDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                              int& i, double& f, double& e, TDateTime& d)
{
    int m = 0;
    // Whatever kind is asked for, the stored integer is read first; the switch below then turns
    // the same minutes into that kind.
    p.DefaultDecode(TMCfgParam::mftInteger, t, m, f, e, d);
    // A negative time was always taken as one minute past midnight, not midnight itself.
    m = m < 0 ? 1 : qMin(m, 1439);
    switch (rodzaj) {
    case TMCfgParam::mftString:
        // Both parts are padded to two digits: 125 minutes give "02:05".
        t = QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
        break;
    case TMCfgParam::mftInteger:
        i = m;
        break;
    case TMCfgParam::mftFloat:
        f = m;
        break;
    case TMCfgParam::mftExtended:
        e = m;
        break;
    default:
        d = TDateTime::EncodeTime(m / 60, m % 60, 0);
    }
}

// Brings all kinds to whole minutes and stores them as an integer, the form the decoder reads.
void TDmQORWDWykazy::CfgInneParamsGodzinaZamknieciaDniaEncode(TMCfgParam& p, int rodzaj, const QString& t, int i,
                                                              double f, double e, TDateTime d)
{
    qint64 m = 0;
    switch (rodzaj) {
    case TMCfgParam::mftString: {
        // Accepts one or two digits on both sides of a colon or semicolon, with spaces around:
        // "7;5" is 7 * 60 + 5 = 425 minutes. Other text, and times such as 24:00, leave the stored
        // value alone.
        static const QRegularExpression wzor(QStringLiteral("^\\s*(\\d{1,2})\\s*[:;]\\s*(\\d{1,2})\\s*$"));
        const auto dopasowanie = wzor.match(t);
        if (!dopasowanie.hasMatch())
            return;
        const int godzina = dopasowanie.captured(1).toInt();
        const int minuta = dopasowanie.captured(2).toInt();
        if (godzina > 23 || minuta > 59)
            return;
        m = godzina * 60 + minuta;
        break;
    }
    case TMCfgParam::mftInteger:
        m = i;
        break;
    case TMCfgParam::mftFloat:
    case TMCfgParam::mftExtended: {
        const double v = rodzaj == TMCfgParam::mftFloat ? f : e;
        // Written as a negation so that NaN is turned away too, as its comparisons are false. The
        // limits also keep the conversion to a 64-bit integer defined.
        if (!(v > -1e15 && v < 1e15))
            return;
        m = qint64(v);
        break;
    }
    default: {
        // Rounded to the second against the fraction's error, then the seconds dropped: a moment just
        // before midnight is 23:59, not 23:00.
        const int sekundy = int((d.Value() - std::floor(d.Value())) * 86400.0 + 0.5);
        // Rounding may reach the full 86400 seconds, which is minute 1440, so the cap brings it
        // back to 23:59.
        m = qMin(sekundy / 60, 1439);
    }
    }
    // Applies the decoder's bounds before storing: -5 becomes 1 and 2000 becomes 1439.
    p.DefaultEncode(TMCfgParam::mftInteger, QString(), m < 0 ? 1 : int(qMin<qint64>(m, 1439)), 0, 0, TDateTime());
}
