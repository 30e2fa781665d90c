/*
 * Lets an import that works on a data set run over a plain vector of lines. The lines are copied
 * into a temporary set, ImportujDoZbioru works on that set, and a local guard object copies the
 * results back when the function is left. Rows and lines are matched by position alone. A line
 * that was there before gets back only IloscWeryf, while a row beyond the last line becomes a new
 * line.
 */
#include "exchange/DmQORInwentaryzator.h"

#include "exchange/LiniaEDI.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFieldType.h"

using namespace Qt::StringLiterals;

namespace
{

// The lines' number, goods, codes and quantities as the import into a data set reads and writes them.
class TZbiorLiniiEDI : public TMCustomDataSet
{
public:
    TZbiorLiniiEDI()
    {
        GetFields().Add(u"LP"_s, ftInteger);
        GetFields().Add(u"TowId"_s, ftInteger);
        GetFields().Add(u"Kody"_s, ftString);
        GetFields().Add(u"Ilosc"_s, ftCurrency);
        GetFields().Add(u"IloscWeryf"_s, ftCurrency);
    }

protected:
    void WczytajDane() override { WczytajPusty(); }
};

void UstawLiczbe(TMField& pole, const std::optional<int>& wartosc)
{
    if (wartosc)
        pole.SetAsInteger(*wartosc);
    else
        pole.SetNull();
}

void UstawIlosc(TMField& pole, const std::optional<Currency>& wartosc)
{
    // A missing quantity goes in as null, not as 0, so that Ilosc can give it back as missing.
    if (wartosc)
        pole.SetAsCurrency(*wartosc);
    else
        pole.SetNull();
}

std::optional<Currency> Ilosc(const TMField& pole)
{
    if (pole.GetIsNull())
        return std::nullopt;
    return pole.GetAsCurrency();
}

} // namespace

void TDmQORInwentaryzator::ImportujDoZbioruLinii(std::vector<TLiniaEDI>& linie, bool metodaEDI, bool ponowny,
                                                 const QString& nazwaFormatu, int rodzajEdi)
{
    TZbiorLiniiEDI zbior;
    zbior.Open();
    for (const TLiniaEDI& l : linie) {
        zbior.Append();
        zbior.FieldByName(u"LP"_s).SetAsInteger(l.LP);
        UstawLiczbe(zbior.FieldByName(u"TowId"_s), l.TowId);
        zbior.FieldByName(u"Kody"_s).SetAsString(l.Kody.value_or(QString()));
        UstawIlosc(zbior.FieldByName(u"Ilosc"_s), l.Ilosc);
        UstawIlosc(zbior.FieldByName(u"IloscWeryf"_s), l.IloscWeryf);
    }
    // Whatever the run wrote before an error stays in the lines, as it would in the data set itself.
    struct TZwrot {
        TZbiorLiniiEDI& Zbior;
        std::vector<TLiniaEDI>& Linie;
        // Runs on a normal return and while an exception unwinds. The guard is declared after the
        // set, so it is destroyed first and can still read it.
        ~TZwrot()
        {
            for (int i = 0; i < Zbior.GetCount(); ++i) {
                Zbior.SetPosition(i);
                if (i >= int(Linie.size())) {
                    TLiniaEDI nowa;
                    nowa.LP = Zbior.FieldByName(u"LP"_s).GetAsInteger();
                    if (!Zbior.FieldByName(u"TowId"_s).GetIsNull())
                        nowa.TowId = Zbior.FieldByName(u"TowId"_s).GetAsInteger();
                    nowa.Kody = Zbior.FieldByName(u"Kody"_s).GetAsString();
                    nowa.Ilosc = Ilosc(Zbior.FieldByName(u"Ilosc"_s));
                    Linie.push_back(std::move(nowa));
                }
                Linie[size_t(i)].IloscWeryf = Ilosc(Zbior.FieldByName(u"IloscWeryf"_s));
            }
        }
    } zwrot{zbior, linie};
    ImportujDoZbioru(&zbior, metodaEDI, rodzajEdi, nazwaFormatu, ponowny);
}
