// Every reader of a typed or stored number takes the Polish grouped form the windows and workbooks show
// ("1 234,50", its groups parted by a space, a no-break space or a narrow one) and refuses a text whose
// blanks part no groups of three, as the shared reading does: the readers are the shared ones and the
// windows, records and parameters that read through them.
#include "config/QORWalidatorParametru.h"
#include "framework/Liczby.h"
#include "goods/ui/FmQORTary.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/xfTools.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

using TCzytnik = std::function<std::optional<double>(const QString&)>;

template <typename F> std::optional<double> BezWyjatku(F&& f)
{
    try {
        return f();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A parameter a reader leaves at this value refused the text.
constexpr double Poprzednia = 7;

struct TCzytelnik {
    const char* Nazwa;
    TCzytnik Czytaj;
};

const TCzytelnik Czytelnicy[] = {
    {"TxfTools::FromString",
     [](const QString& t) { return BezWyjatku([&] { return TxfTools::FromString(t); }); }},
    {"TxfTools::TryFromString", [](const QString& t) { return TxfTools::TryFromString(t); }},
    {"CzytajLiczbe",
     [](const QString& t) { return BezWyjatku([&] { return CzytajLiczbe(t, 4).ToDouble(); }); }},
    {"ZamienTekstNaLiczbe",
     [](const QString& t) {
         return BezWyjatku(
             [&] { return ZamienTekstNaLiczbe(t, 4, 0, Currency::FromInt(100'000'000)).ToDouble(); });
     }},
    // The configuration grid's decimal parameter, as a window types into it.
    {"TQORWalidatorParametru::UstawTekst",
     [](const QString& t) -> std::optional<double> {
         TMCfgParam p;
         const auto walidator =
             std::make_shared<TQORWalidatorParametru>(8, u"0"_s, u"-100000000|0"_s, u"100000000|4"_s);
         TQORWalidatorParametru::Powiaz(p, walidator);
         p.SetAsExtended(Poprzednia);
         walidator->UstawTekst(p, t, -1);
         return p.GetAsExtended() == Poprzednia ? std::nullopt : std::optional(p.GetAsExtended());
     }},
    // A stored parameter's text.
    {"TMCfgParam::GetAsExtended",
     [](const QString& t) -> std::optional<double> {
         TMCfgParam p;
         p.SetValue(t);
         return p.GetAsExtended() == 0 ? std::nullopt : std::optional(p.GetAsExtended());
     }},
    // The tares of a goods item, a list its card keeps as text.
    {"TFmQORTary::WczytajTary",
     [](const QString& t) -> std::optional<double> {
         TFmQORTary okno(nullptr);
         if (okno.WczytajTary(t + u";2"_s) != 2)
             return std::nullopt;
         return okno.DSTary.front();
     }},
};

TEST(LiczbyPogrupowane, EveryReaderTakesTheGroupedFormAndRefusesBlanksThatPartNoGroups)
{
    const struct {
        QString Tekst;
        std::optional<double> Wartosc;
    } przypadki[] = {
        {u"1 234,5"_s, 1234.5},
        {u" 12 345.25 "_s, 12345.25},
        {u"1\u00A0234\u00A0567,125"_s, 1234567.125},
        {u"-1\u202F000,5"_s, -1000.5},
        {u"1234,5"_s, 1234.5},
        // Blanks that part no groups of three, a first group of none or more than three digits, a zero before
        // the groups, a group after the decimal separator.
        {u"1 23,5"_s, std::nullopt},
        {u"1234 567"_s, std::nullopt},
        {u"0 123"_s, std::nullopt},
        {u"1 123,5 000"_s, std::nullopt},
        {u"12 3456"_s, std::nullopt},
    };
    for (const TCzytelnik& c : Czytelnicy)
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + " '" + p.Tekst.toStdString() + "'");
            const std::optional<double> v = c.Czytaj(p.Tekst);
            ASSERT_EQ(v.has_value(), p.Wartosc.has_value()) << (v ? *v : 0);
            if (v)
                EXPECT_NEAR(*v, *p.Wartosc, 1e-9);
        }
}

} // namespace
