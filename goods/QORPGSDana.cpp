/*
 * Builds the entry of each data kind and supplies what the kinds share: key and state handling,
 * names and the common SQL text. UtworzDanaPGS picks the class by kind number, and the two SQL
 * helpers give the statements their first line and the join to one shop's flags.
 */
#include "goods/QORPGSDana.h"

#include "config/ListyLiczb.h"
#include "goods/QORPGSDanaBlokada.h"
#include "goods/QORPGSDanaNarzCena.h"
#include "goods/QORPGSDanaStanMag.h"
#include "platform/korvel/MLgTools.h"

using namespace Qt::StringLiterals;

TQORPGSDana::TQORPGSDana(int idSklepu, int idTowaru)
{
    // The qualified call names this class's version, the one that would run here anyway, since a
    // derived part does not exist yet.
    TQORPGSDana::Ustaw(idSklepu, idTowaru);
}

void TQORPGSDana::Ustaw(int idSklepu, int idTowaru)
{
    FIdSklepu = idSklepu;
    FIdTowaru = idTowaru;
    FStan = StanOczekuje;
    FBlok = nullptr;
    FNastepny = nullptr;
    FNastepnyUzyty = nullptr;
    FPoprzedniUzyty = nullptr;
}

void TQORPGSDana::Przepisz(const TQORPGSDana& inna)
{
    // Only the state is copied: key, block and chain links describe where this entry itself sits.
    FStan = inna.FStan;
}

bool CzyTypZFlagSklepu(int typ)
{
    return typ >= 0 && typ <= 13;
}

std::unique_ptr<TQORPGSDana> UtworzDanaPGS(int typ, int idSklepu, int idTowaru)
{
    if (typ >= 0 && typ <= 3)
        return std::make_unique<TQORPGSDanaBlokada>(typ, idSklepu, idTowaru);
    if (typ >= 4 && typ <= 13) {
        // Pairs of gross and net: purchase, retail, wholesale, extra, night.
        static const int rodzaje[] = {5, 1, 2, 4, 3};
        // Kind 8 gives (8 - 4) / 2 = 2, so rodzaje[2] = 2, and being even it is gross; PodajTyp
        // must map the pair back to 8.
        return std::make_unique<TQORPGSDanaNarzCena>(rodzaje[(typ - 4) / 2], typ % 2 == 0, idSklepu,
                                                     idTowaru);
    }
    if (typ == 14)
        return std::make_unique<TQORPGSDanaStanMag>(idSklepu, idTowaru);
    return nullptr;
}

QString PodajNazweTypuDanych(int typ)
{
    static const char16_t* const nazwy[] = {
        u"Blokada dostawców",          u"Blokada ceny zakupu",          u"Blokada cen sprzedaży",
        u"Blokada zmian innych",       u"Narzucana cena zakupu brutto", u"Narzucana cena zakupu netto",
        u"Narzucana cena det. brutto", u"Narzucana cena det. netto",    u"Narzucana cena hurt. brutto",
        u"Narzucana cena hurt. netto", u"Narzucana cena dod. brutto",   u"Narzucana cena dod. netto",
        u"Narzucana cena noc. brutto", u"Narzucana cena noc. netto",    u"Stan w magazynach sklepów",
    };
    if (typ < 0 || typ > 14)
        return {};
    return TMLgTools::GetString(u"QorWyDok_UQorBuTP"_s, u"return_%1"_s.arg(typ + 2, 5, 10, QChar(u'0')),
                                QString::fromUtf16(nazwy[typ]));
}

QString NaglowekSQLPorownania()
{
    return u"/* Dane dla porownania towarow na grupach sklepow */\r\n"_s;
}

QString ZlaczenieFlagSklepu(int idSklepu, const TMacSetOfIntegers& towary)
{
    // The shop id belongs in the join condition: tested after "where", it would drop goods that
    // have no flags row.
    return u"from Towar T left outer join SklepFlagi SF on (T.TowId = SF.TowId and SF.SklepId = "_s +
           QString::number(idSklepu) + u")\r\n"_s +
           u"where T.Aktywny <> 0 and T.CKU <> ''\r\nand T.TowId in (\r\n"_s +
           FormatujListeLiczb(towary, 1, 16, true) + u")\r\n"_s;
}
