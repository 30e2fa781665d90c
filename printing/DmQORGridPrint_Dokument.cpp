/*
 * Lays a document print-out from named bands. BudujDokument takes the order of names from a
 * template or from the caller's list, finds each band with ZnajdzPasmo and decides by its role,
 * the name without the first letter, whether to lay it once, repeat it, put the tables' lines in
 * its place or skip it. The first letter separates graphic bands, G, from text ones, T. The hiding
 * helpers change the caller's bands themselves, so what they blank stays blank after the build.
 */
#include "printing/DmQORGridPrint.h"

#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintProject.h"
#include "printing/QORDaneDoWydruku.h"

#include <QStringList>

namespace
{
// The role must match in full: GLinie and TLinie both have the role Linie, while GLinie2 and
// XLinie do not.
bool Rola(const QString& nazwa, const char* rola)
{
    return nazwa.mid(1) == QLatin1String(rola) &&
           (nazwa.startsWith(QLatin1Char('G')) || nazwa.startsWith(QLatin1Char('T')));
}

// Clears the frame and the texts but leaves the fields in place, so the band keeps its layout.
void Wygas(TMPrintBand& pasmo, const char* ramka, std::initializer_list<const char*> teksty)
{
    TMPrintField& r = pasmo.FieldByName(QLatin1String(ramka));
    for (int bok = 0; bok < 4; ++bok)
        r.SetFrame(bok, false);
    for (const char* t : teksty)
        pasmo.FieldByName(QLatin1String(t)).SetText({});
}

// Rows may be missing from the band, but every field named here has to exist.
void UkryjKorekte(TMPrintBand& pasmo, std::initializer_list<const char*> wiersze, const char* powod,
                  const char* ramkaPrzed, std::initializer_list<const char*> przed, const char* ramkaPo,
                  std::initializer_list<const char*> po)
{
    for (const char* w : wiersze)
        if (TMPrintRow* wiersz = pasmo.FindRow(QLatin1String(w)))
            wiersz->SetVisible(false);
    pasmo.FieldByName(QLatin1String(powod)).SetText({});
    Wygas(pasmo, ramkaPrzed, przed);
    Wygas(pasmo, ramkaPo, po);
}
} // namespace

TMPrintBand* TDmQORGridPrint::ZnajdzPasmo(const QString& nazwa) const
{
    const QString rola = nazwa.mid(1);
    for (TMPrintBand* pasmo : Pasma)
        if (pasmo->Name.mid(1) == rola)
            return pasmo;
    return nullptr;
}

void TDmQORGridPrint::UkryjKorekteKontrahenta(TMPrintBand& pasmo)
{
    UkryjKorekte(pasmo, {"RPowod", "RTytul1", "RRamka1", "RTytul2", "RNazwa", "ROpis", "RRamka2"}, "KorPowod",
                 "KorRamka", {"PrKorTytul", "PrKorNazwa", "PrKorOpis"}, "PoKorRamka",
                 {"PoKorTytul", "PoKorNazwa", "PoKorOpis"});
}

void TDmQORGridPrint::UkryjKorektePlatnika(TMPrintBand& pasmo)
{
    UkryjKorekte(pasmo,
                 {"RPlatnikPowod", "RPlatnikTytul1", "RPlatnikRamka1", "RPlatnikTytul2", "RPlatnikNazwa",
                  "RPlatnikOpis", "RPlatnikRamka2"},
                 "KorPlatnikPowod", "KorPlatnikRamka",
                 {"PrKorPlatnikTytul", "PrKorPlatnikNazwa", "PrKorPlatnikOpis"}, "PoKorPlatnikRamka",
                 {"PoKorPlatnikTytul", "PoKorPlatnikNazwa", "PoKorPlatnikOpis"});
}

void TDmQORGridPrint::BudujDokument(TMPrintDocument& dokument)
{
    UstawStopke(dokument);
    const bool tekst = dokument.TextMode();
    const auto nowaStrona = [this](TMPrintDocument& d, TMPrintPage& s) { NowaStronaDokumentu(d, s); };

    // The template supplies only names, so it chooses and orders the bands while their content
    // stays the caller's. If it yields no names, the order of Pasma applies.
    QStringList nazwy;
    if (!SzablonPasm.trimmed().isEmpty()) {
        TMPrintProject projekt;
        projekt.SetPath(SzablonPasm.trimmed());
        projekt.LoadAllBands();
        for (int i = 0; i < projekt.GetBandCount(); ++i)
            nazwy << projekt.GetBand(i).Name;
    }
    if (nazwy.isEmpty())
        for (TMPrintBand* pasmo : Pasma)
            nazwy << pasmo->Name;

    bool liniePolozone = false;
    for (const QString& nazwa : nazwy) {
        TMPrintBand* pasmo = ZnajdzPasmo(nazwa);
        // A name of the template that the caller did not hand over is passed over.
        if (!pasmo)
            continue;
        if (pasmo->Name.startsWith(QLatin1Char(tekst ? 'G' : 'T')))
            continue;
        const QString& n = pasmo->Name;
        // Linie2 is dropped once the tables have been laid; if it comes before them, it passes all
        // the tests below and is laid once as an ordinary band.
        if (Rola(n, "Linie2") && liniePolozone)
            continue;
        if (Rola(n, "Linie")) {
            for (TQORDaneDoWydruku* tabela : *Tabele) {
                BiezacaTabela = tabela;
                if (tabela->DrukujOpis)
                    dokument.AddRecordsInOneColumnEx(*tabela->PasmoOpisu, 1, nowaStrona);
                DodajLinieTabeli(dokument, tekst);
            }
            liniePolozone = true;
            continue;
        }
        if (Rola(n, "Stopka"))
            continue;
        if (Rola(n, "Opis3")) {
            // With Rodzaj 49 the band is laid in any case and its two parts are blanked
            // separately; with another value PokazKontrahenta keeps or drops the whole band.
            if (Rodzaj == 49) {
                if (!PokazAdresDod)
                    Wygas(*pasmo, "AdresDodRamka", {"AdresDodTytul", "AdresDodNazwa", "AdresDodOpis"});
                if (!PokazKontrahenta)
                    Wygas(*pasmo, "KthRamka", {"KthTytul", "KthNazwa", "KthOpis"});
            } else if (!PokazKontrahenta) {
                continue;
            }
        }
        if (Rola(n, "KorKontrahent")) {
            if (!KorektaKontrahenta && !KorektaPlatnika)
                continue;
            if (!KorektaKontrahenta)
                UkryjKorekteKontrahenta(*pasmo);
            if (!KorektaPlatnika)
                UkryjKorektePlatnika(*pasmo);
        }
        // With a count of 0 the band is not dropped but falls through and is laid once.
        if (Rola(n, "Rozbicie") && LiczbaRozbic > 0) {
            dokument.AddRecordsInOneColumnEx(*pasmo, LiczbaRozbic, nowaStrona);
            continue;
        }
        if (Rola(n, "PlatNaDzien")) {
            if (DrukujPlatNaDzien) {
                // A count of 0 is raised to 1, so that a band switched on is laid at least once.
                LiczbaPlatNaDzien = std::max(1, LiczbaPlatNaDzien);
                dokument.AddRecordsInOneColumnEx(*pasmo, LiczbaPlatNaDzien, nowaStrona);
            }
            continue;
        }
        dokument.AddRecordsInOneColumnEx(*pasmo, 1, nowaStrona);
    }
    dokument.CountAndModifyRecords(*Stopka);
}
