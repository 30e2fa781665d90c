/*
 * Turns a numeric field code into the contractor's text for a document. PodajTekstDoDokumentu
 * picks the getter for the code, and texts made of two values go through Polacz, which drops an
 * empty part together with its label. The free functions need no contractor, so the same composed
 * texts can be made from plain values.
 */
#include "contractors/DmQORKontrahent.h"

#include "contractors/DmQORKraj.h"
#include "platform/korvel/MLgTools.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_TekstyDokumentu_detail
{

// Each part is trimmed and one space joins them: "123" and "456" give "NIP: 123 Tel: 456", and
// with no phone only "NIP: 123" is left. Two blank parts give an empty text.
QString Polacz(const QString& etykietaA, const QString& a, const QString& etykietaB, const QString& b)
{
    QStringList czesci;
    if (!a.trimmed().isEmpty())
        czesci << etykietaA + a.trimmed();
    if (!b.trimmed().isEmpty())
        czesci << etykietaB + b.trimmed();
    return czesci.join(u' ');
}

} // namespace DmQORKontrahent_TekstyDokumentu_detail

QString UtworzTekstNipTelefon(const QString& nip, const QString& telefon)
{
    const QString sekcja = u"QorWyDok_DQorKont"_s;
    return DmQORKontrahent_TekstyDokumentu_detail::Polacz(TMLgTools::GetString(sekcja, u"str_00015"_s, u"NIP: "_s), nip,
                                                          TMLgTools::GetString(sekcja, u"str_00016"_s, u"Tel: "_s),
                                                          telefon);
}

QString UtworzTekstPeselTelefon(const QString& pesel, const QString& telefon)
{
    return DmQORKontrahent_TekstyDokumentu_detail::Polacz(u"PESEL: "_s, pesel, u"Tel: "_s, telefon);
}

QString PolaczTekstySpacja(const QString& a, const QString& b)
{
    return DmQORKontrahent_TekstyDokumentu_detail::Polacz(QString(), a, QString(), b);
}

QString TDmQORKontrahent::PodajTekstDoDokumentu(int kod)
{
    // Loads the country anew at each call, and gives its name for true or its code for false. An
    // id of 0 or less means no country and skips the load.
    const auto kraj = [this](bool nazwa) -> QString {
        if (PodajKontrKrajId() <= 0)
            return {};
        // A country that cannot be read leaves the text empty; the document keeps the rest.
        try {
            auto k = Utworz<TDmQORKraj>(nullptr, PodajWykazy(), false);
            k->Wczytaj(PodajKontrKrajId());
            return nazwa ? k->PodajNazwa() : k->PodajKod();
        } catch (const std::exception&) {
            return {};
        }
    };
    // Several codes share one getter, so changing a branch changes the text for every code listed
    // on it. A code not listed gives an empty text.
    switch (kod) {
    case 1: case 94: case 163: return PodajNaPrzelewie1();
    case 2: case 95: case 164: return PodajNaPrzelewie2();
    case 3: case 88: case 157: return PodajNazwa();
    case 4: case 92: case 161: return PodajAdres();
    case 5: return UtworzTekstNipTelefon(PodajNIP(), PodajTelefon());
    case 6: return PolaczTekstySpacja(PodajBank(), PodajKonto());
    case 89: case 158: return PodajUlica();
    case 90: case 159: return PodajKod();
    case 91: case 160: return PodajMiasto();
    case 93: case 162: return PodajNIP();
    case 145: case 165: return PodajNrDomu().trimmed();
    case 146: case 166: return PodajNrLokalu().trimmed();
    case 147: case 167: return PodajBank().trimmed();
    case 148: case 168: return PodajKonto().trimmed();
    case 149: case 169: return PodajWojewodztwo().trimmed();
    case 150: case 170: return PodajPowiat().trimmed();
    case 151: case 171: return PodajGmina().trimmed();
    case 152: case 172: return PodajPoczta().trimmed();
    case 153: case 173: return kraj(true);
    case 154: case 174: return kraj(false);
    case 182: {
        // The label is added only to a non-blank address, so that a document never shows the label
        // alone.
        const QString email = PodajEMail().trimmed();
        return email.isEmpty() ? QString()
                               : TMLgTools::GetString(u"QorWyDok_DQorKont"_s, u"TDmQORKoOpisKontstr_00001"_s,
                                                      u"EMail: "_s) +
                                     email;
    }
    case 211: return UtworzTekstPeselTelefon(PodajPesel(), PodajTelefon());
    case 212: case 213: return PodajPesel();
    // The answer is always "1" or "0", so these codes never give an empty text.
    case 251: case 252: return CzyPodmiotPowiazany() ? u"1"_s : u"0"_s;
    default: return {};
    }
}
