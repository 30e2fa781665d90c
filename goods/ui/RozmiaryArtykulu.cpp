/*
 * Creates goods items for the sizes of an article and returns how many were saved. It picks a
 * model item, settles category, producer and assortment, fills one goods row per size in the
 * wizard's window, and lets the operator choose which rows to save. Each chosen row is checked and
 * saved, or opened in its card when that fails. The final choice of rows comes from a function
 * that must be set beforehand; without it no row is chosen. At the end an article without a main
 * goods item gets one.
 */
#include "goods/ui/RozmiaryArtykulu.h"

#include "config/DmQORWDWykazy.h"
#include "config/PolaReplikacjiTowarow.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DaneTowaruKodu.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORNoweRozmiary.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScopeGuard>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace RozmiaryArtykulu_detail
{

// The Polish text at each call is the default handed to the translation lookup, which finds the
// wording by section and id, so an id must keep its meaning within this section.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FmQorNwR"_s, QString::fromLatin1(id), domyslny);
}

TWyborNowychRozmiarow& Wybor()
{
    // A local static is built on first use, so it is ready even when another file's static
    // initialisation reaches it first.
    static TWyborNowychRozmiarow wybor;
    return wybor;
}

// The registration happens while the program's statics are initialised, before the chooser can be
// expected to be set. The lambda therefore looks at the chooser when it is called, not now.
[[maybe_unused]] const bool ZgloszonyPunkt =
    PunktyRejestracji::Zglos(u"UstawWybierzNoweRozmiary"_s, [] { return bool(Wybor()); });

// What the category's code format reads of a goods record.
class TDaneTowaru : public TDaneTowaruKodu
{
public:
    // Only a reference is kept, so the adapter must not outlive the goods record; its answers
    // follow the record's current values.
    explicit TDaneTowaru(TDmQORTowar& towar) : FTowar(towar) {}
    int PodajProducenta() override { return FTowar.PodajProducenta(); }
    int PodajArtId() override { return FTowar.PodajArtId(); }
    int PodajWartoscParametru(int parId) override { return FTowar.PodajWartoscParametru(parId); }

private:
    TDmQORTowar& FTowar;
};

// The screen cursor is the hourglass while the sizes are saved, and the operator's own cursor in every
// question.
class TKursor
{
public:
    void Czekaj()
    {
        // Qt stacks override cursors, so each set needs exactly one restore. The flag makes
        // repeated calls harmless: two calls of Czekaj still push one cursor.
        if (!FCzeka) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            FCzeka = true;
        }
    }
    void Przywroc()
    {
        if (FCzeka) {
            QApplication::restoreOverrideCursor();
            FCzeka = false;
        }
    }
    // Covers leaving the save loop by break or by an exception, when no one calls Przywroc.
    ~TKursor() { Przywroc(); }

private:
    bool FCzeka = false;
};

} // namespace RozmiaryArtykulu_detail

namespace ra = RozmiaryArtykulu_detail;

void UstawWybierzNoweRozmiary(TWyborNowychRozmiarow wybor)
{
    // Replaces the earlier chooser; an empty function takes it away, and the wizard then saves no
    // rows.
    ra::Wybor() = std::move(wybor);
}

int DodajRozmiaryArtykulu(TDmQORArtykul& artykul)
{
    TDmQORWDWykazy* wykazy = artykul.PodajWykazy();
    const bool centrala = wykazy->CzyCentrala();
    auto okno = std::make_unique<TFmQORNoweRozmiary>(nullptr, &artykul, wykazy);
    TMacSetOfIntegers idy;
    artykul.OtworzListeTowarow(&idy);
    const int artId = artykul.PodajId();
    const int glowny = artykul.PodajGlownyTowId();

    // The model: the main goods item when the article holds it, else the highest id, preferring one with a
    // category while the article has no main goods item; the producer the model's, else the highest id's.
    TDmQORWDBase::TModul<TDmQORTowar> wzor;
    int producent = -1;
    // The main goods item serves as model only if its id is among the article's own goods;
    // otherwise the next loop finds one.
    for (int i = idy.GetCount() - 1; i >= 0 && glowny > 0 && !wzor; --i)
        if (idy.GetValues(i) == glowny) {
            wzor = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
            wzor->Wczytaj(glowny);
        }
    for (int i = idy.GetCount() - 1; i >= 0; --i) {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
        towar->Wczytaj(idy.GetValues(i));
        bool jestWzorem = wzor && wzor->PodajId() == towar->PodajId();
        // Going down from the highest id, the first item becomes the model and gives way once at
        // most, to one with a category. With ids 10, 20 and 30, no main item (-1) and a category
        // missing only on 30, the model is 30, then 20, and 10 changes nothing.
        if (!wzor || (glowny < 0 && wzor->PodajKatId() < 0 && towar->PodajKatId() >= 0)) {
            wzor = std::move(towar);
            jestWzorem = true;
        }
        // After the move above towar is empty, so a fresh model must be read through wzor.
        const TDmQORTowar& t = jestWzorem ? *wzor : *towar;
        // The first producer found going down stands until the model's own replaces it. If item 30
        // has producer 5 and the model, item 10, has 7, the result is 7; if the model has none, 5
        // stays.
        if (producent < 0 || (jestWzorem && t.PodajProducenta() >= 0))
            producent = t.PodajProducenta();
    }

    int katId = wzor ? wzor->PodajKatId() : -1;
    // Closing the chooser without a choice leaves -1, which leads to the single-card branch below.
    if (katId < 0) {
        auto kategorie = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, wykazy);
        int id = -1;
        if (kategorie->WybierzElement(nullptr, &id))
            katId = id;
    }
    int zapisanych = 0;
    TMacSetOfIntegers zapisane;
    if (katId < 0) {
        // Without a category the wizard cannot prepare sizes: one goods item is made in its card.
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
        towar->Nowy();
        towar->UstawTypTowaru(0);
        towar->UstawArtId(artId);
        towar->UstawKatId(-1);
        towar->UstawProducenta(producent);
        towar->MarzeZAsortymentu = false;
        // Only a confirmed card counts, so the result here is 0 or 1.
        if (towar->Edytuj()) {
            zapisanych = 1;
            zapisane.Add(towar->PodajId());
        }
    } else {
        TDmQORKategoria& kategoria = *okno->Kategoria;
        kategoria.Wczytaj(katId);
        okno->PanKategoria->setText(kategoria.PodajNazwe());
        if (producent < 0) {
            auto kontrahenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
            kontrahenci->UstawRodzajListy(5);
            // Tells a deliberate skip from a closed chooser: both leave no producer, but a skip is
            // already an answer and is questioned again only when the code format needs the
            // producer.
            bool pominieto = false;
            int id = -1;
            if (kontrahenci->WybierzElementLubWszystkie(
                    &pominieto, ra::Tekst("str", u"Pomiń wybór producenta"_s), nullptr, &id) &&
                !pominieto)
                producent = id;
            if (producent < 0) {
                // A format containing @ uses the producer's code, so goods without a producer
                // would lack that part; hence the question and its extra warning even after a
                // skip.
                const bool zMalpa = kategoria.PodajFormatKodu().contains(u'@');
                if (!pominieto || zMalpa) {
                    QString pytanie =
                        ra::Tekst("str_00001", u"Nowe towary nie będą miały przypisanego producenta.\r\n"_s) +
                        ra::Tekst("str_00002", u"Czy kontynuować?\r\n"_s);
                    if (zMalpa)
                        pytanie +=
                            ra::Tekst(
                                "str_00003",
                                u"\r\nUwaga: format kodu automatycznego wpisany dla wybranej kategorii\r\n"_s) +
                            ra::Tekst("str_00004",
                                      u"przewiduje użycie kodu kontrahenta z karty producenta artykułu."_s);
                    if (TxTools::MsgBox(pytanie, ra::Tekst("str_00005", u"Pominięto wybór producenta"_s),
                                        TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
                        throw EQORPrzerwanie();
                }
            }
        }
        QString nazwaProducenta;
        if (producent >= 0) {
            auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
            kontrahent->Wczytaj(producent);
            nazwaProducenta = kontrahent->PodajNazwa().trimmed();
        }
        artykul.UstawProducenta(producent);
        okno->PanProducent->setText(nazwaProducenta);

        const TQORWspolnePolaArtykulu wspolne = PodajWspolnePolaArtykulu(wykazy);
        const TQORReplPolaTow bezBlokad;
        TDmQORParametr* rozmiar = kategoria.PodajRekordParametruRozmiaru();
        // One row per value of the size parameter: values S, M and L give 3 rows. A category
        // without a size parameter, or with one that has no values, still gives 1 row.
        const int wierszy = rozmiar != nullptr ? std::max(1, rozmiar->PodajLiczbeWartosci()) : 1;
        int asId = wzor ? wzor->PodajAsId() : -1;
        if (asId < 0) {
            auto asortymenty = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, wykazy);
            // The chooser is given the assortment id held in parameter 33 as the one to look for.
            asortymenty->SzukanyId = wykazy->PodajParametr(33)->GetAsInteger();
            int id = -1;
            if (asortymenty->WybierzElement(nullptr, &id))
                asId = id;
        }
        auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, wykazy);
        try {
            if (asId < 0)
                asortyment->Nowy();
            else
                asortyment->Wczytaj(asId);
        } catch (const std::exception&) {
            // An assortment that cannot be read gives its id but none of its margins.
            asortyment->Nowy();
        }
        TDmQORListaTowarow& towary = *okno->Towary;
        // The rows belong to the window's list, so the window object must stay alive until the
        // save loop has finished, even after it is closed on screen.
        for (int w = 0; w < wierszy; ++w) {
            towary.UstawPozycje(towary.DodajPustyWiersz());
            auto& t = *static_cast<TDmQORTowar*>(towary.PodajElement());
            t.UstawTypTowaru(0);
            t.UstawArtId(artId);
            t.UstawKatId(katId);
            if (asId >= 0)
                t.UstawAsId(asId);
            t.UstawProducenta(producent);
            // The record is new when no assortment was chosen or reading it failed; either way no
            // margins are passed on. Amounts of zero or less are skipped too, leaving the goods
            // record's own values.
            if (!asortyment->CzyNowy()) {
                if (asortyment->PodajMarze() > Currency())
                    t.UstawMarze(asortyment->PodajMarze());
                // Parameter 4 decides the form in which wholesale discount and night surcharge are
                // carried over, as margins or as they stand; one row never gets both forms from
                // the assortment.
                if (wykazy->PodajParametr(4)->GetAsInteger() != 0) {
                    if (asortyment->PodajRabatHurtowyJakoMarze() > Currency())
                        t.UstawHurtRabatWFormieMarzy(asortyment->PodajRabatHurtowyJakoMarze());
                    if (asortyment->PodajNarzutNocnyJakoMarze() > Currency())
                        t.UstawNocNarzutWFormieMarzy(asortyment->PodajNarzutNocnyJakoMarze());
                } else {
                    if (asortyment->PodajRabatHurtowy() > Currency())
                        t.UstawHurtRabat(asortyment->PodajRabatHurtowy());
                    if (asortyment->PodajNarzutNocny() > Currency())
                        t.UstawNocNarzut(asortyment->PodajNarzutNocny());
                }
            }
            // The copy from the model comes after the assortment's values, so a field it carries
            // over has the last word.
            if (wzor) {
                bool zmieniony = false, stareCeny = false, staraCenaZak = false;
                t.KopiujPolaZTowaru(*wzor, zmieniony, wspolne, bezBlokad, bezBlokad, stareCeny, staraCenaZak);
            }
        }
        asortyment.reset();

        const QString klucz = u"Okna\\NoweRozmiary1"_s;
        okno->WczytajUstawienia(klucz);
        okno->DostosujWszystkieKontrolki();
        okno->DostosujKontrolke(okno->Parametry);
        const bool dalej = okno->ShowModal() == 1;
        // The window's settings are stored whether it was confirmed or cancelled. After a cancel
        // zaznaczone stays empty, so the save loop skips every row.
        okno->ZapiszUstawienia(klucz);
        TMacSetOfIntegers zaznaczone;
        if (dalej) {
            QStringList skroty;
            int producentKodu = -1;
            QString kodProducenta;
            TDmQORListaParametrow& parametry = *kategoria.PodajListeParametrow();
            for (int w = 0; w < wierszy; ++w) {
                towary.UstawPozycje(w);
                auto& t = *static_cast<TDmQORTowar*>(towary.PodajElement());
                // Row 0 holds the parameter values common to all sizes, and the later rows take
                // them over, all but the size parameter, which differs per row.
                if (w > 0) {
                    TDmQORTowar& pierwszy = *okno->PodajPierwszyTowar();
                    // The list has one current position, so it is put back on row w in case
                    // fetching the first row moved it.
                    towary.UstawPozycje(w);
                    for (int p = 0; p < parametry.PodajIlosc(); ++p) {
                        parametry.UstawPozycje(p);
                        const int parId = parametry.PodajId();
                        if (rozmiar == nullptr || parId != rozmiar->PodajId())
                            t.UstawWartoscParametru(parId, pierwszy.PodajWartoscParametru(parId));
                    }
                }
                QString tekstRozmiaru;
                if (rozmiar != nullptr && rozmiar->PodajLiczbeWartosci() > w) {
                    t.UstawWartoscParametru(rozmiar->PodajId(), rozmiar->PodajWartosc(w));
                    tekstRozmiaru = rozmiar->PodajTekstWartosci(w);
                }
                // The name's addition joins the typed fragment and the size text: "red" and "M"
                // give "red M", and either alone stands without a space. With neither, the item
                // takes the article's name unchanged.
                QString fragment = okno->Fragment.trimmed();
                if (!tekstRozmiaru.trimmed().isEmpty())
                    fragment += (fragment.isEmpty() ? QString() : u" "_s) + tekstRozmiaru.trimmed();
                const QString nazwa = fragment.isEmpty() ? artykul.PodajNazwe()
                                                         : ZlozNazweTowaru(artykul.PodajNazwe(), fragment);
                // The short names given to earlier rows go into each call; those rows are not
                // saved yet, so this list is the only record of them.
                const QString skrot =
                    t.PodajNazwySkrocone().UtworzSkrotZeSkracaniemWyrazow(nazwa, &t, -1, true, -1, &skroty);
                t.UstawSkrot(skrot);
                skroty << skrot;
                t.UstawNazwe(nazwa);
                // The code is built from the goods record through this adapter, so producer,
                // article and parameter values, the size included, must be set before this point.
                ra::TDaneTowaru dane(t);
                QString kod;
                // producentKodu and kodProducenta are declared outside the loop, so what one call
                // leaves in them reaches the next row's call.
                kategoria.UtworzKodTowaru(dane, artykul.NumerUProducenta, kod, producentKodu, kodProducenta);
                t.UstawKod(kod);
            }
            // The chooser marks row numbers, not goods ids. When it is not set or returns false,
            // marks it may already have made are dropped.
            if (!ra::Wybor() || !ra::Wybor()(artykul, towary, rozmiar, zaznaczone))
                zaznaczone.Clear();
        }

        // From here on the model is a different one: the last size corrected in its card. It
        // starts empty, so rows that save without trouble stay as prepared.
        wzor.reset();
        ra::TKursor kursor;
        kursor.Czekaj();
        for (int w = 0; w < wierszy; ++w) {
            if (!zaznaczone.Contains(w))
                continue;
            towary.UstawPozycje(w);
            auto& t = *static_cast<TDmQORTowar*>(towary.PodajElement());
            // Carries the operator's corrections forward: if the first of three sizes had to be
            // fixed in its card, the other two take the shared fields from it before being
            // checked.
            if (wzor) {
                bool zmieniony = false, stareCeny = false, staraCenaZak = false;
                t.KopiujPolaZTowaru(*wzor, zmieniony, wspolne, bezBlokad, bezBlokad, stareCeny, staraCenaZak);
            }
            // At head office each item gets a free CKU code, looked up just before its own save,
            // when the earlier sizes are already stored.
            if (centrala)
                t.UstawCKU(t.ZnajdzWolnyKodCKU());
            bool unikalne = true;
            QString dodatkowy;
            // Error 0 means passed. The second check runs only after the first has passed, so one
            // error at most is reported.
            int blad = t.SprawdzUnikalnoscParametrow(unikalne);
            if (blad == 0)
                blad = t.SprawdzPoprawnosc(dodatkowy);
            bool zapisany = false;
            if (blad == 0) {
                try {
                    t.Zapisz();
                    zapisany = true;
                } catch (const std::exception& e) {
                    // The operator's cursor must return before each message or card, and the
                    // hourglass comes back afterwards.
                    kursor.Przywroc();
                    EMException::ShowExceptionNow(e);
                    kursor.Czekaj();
                }
            } else {
                kursor.Przywroc();
                EQORWDError(blad, nullptr, dodatkowy).ShowNow();
                kursor.Czekaj();
            }
            // A failed check and a failed save both end here: the same record opens in its card,
            // and a confirmed card counts as saved.
            if (!zapisany) {
                t.MarzeZAsortymentu = false;
                kursor.Przywroc();
                const bool ok = t.Edytuj();
                kursor.Czekaj();
                if (ok) {
                    zapisany = true;
                    // The card may have changed the article or category. With the article
                    // unchanged, the saved item is read back as the next model. If it moved to
                    // another article but kept the category, the loop goes on with the previous
                    // model, if there is one.
                    if (t.PodajArtId() == artId) {
                        wzor = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
                        wzor->Wczytaj(t.PodajId());
                    } else if (t.PodajKatId() != katId) {
                        kursor.Przywroc();
                        TxTools::MsgBox(
                            ra::Tekst("str_00006", u"W karcie towaru zmieniono kategorię...\r\n"_s) +
                                ra::Tekst(
                                    "str_00007",
                                    u"Towar zapisano. Ale nawet jeśli do wpisania było więcej rozmiarów,\r\n"_s) +
                                ra::Tekst(
                                    "str_00008",
                                    u"to kontynuowanie tego zadania mogło stracić sens. Program przerywa operację."_s),
                            ra::Tekst("str_00009", u"Zmiana kategorii"_s),
                            TxTools::mbOK | TxTools::mbIconWarning);
                        // The break skips the counting at the end of the loop, so this saved item
                        // is counted here.
                        ++zapisanych;
                        zapisane.Add(t.PodajId());
                        break;
                    }
                } else {
                    kursor.Przywroc();
                    // No is the default answer. It ends the loop but keeps the sizes already
                    // saved; Yes moves on without counting this one.
                    const bool kontynuuj =
                        TxTools::MsgBox(
                            ra::Tekst("str_00010",
                                      u"Czy kontynuować zakładanie pozostałych wybranych rozmiarów?"_s),
                            ra::Tekst("str_00011", u"Nie zapisano jednego z rozmiarów"_s),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
                        TxTools::idYes;
                    kursor.Czekaj();
                    if (!kontynuuj)
                        break;
                    continue;
                }
            }
            ++zapisanych;
            zapisane.Add(t.PodajId());
        }
    }
    // Frees the window with its goods rows and category; nothing below uses them.
    okno.reset();

    if (artykul.PodajGlownyTowId() < 0 && zapisanych > 0) {
        TQORBuforTowarow* bufor = wykazy->PodajBuforTowarow();
        // Loads the changes first, so that the goods just saved can be found in the buffer.
        if (bufor != nullptr)
            bufor->WczytajZmiany();
        // The category id (-1 none) and the name of a goods item, from the buffer.
        auto czytaj = [bufor](int id, QString& nazwa) {
            if (bufor == nullptr)
                return -1;
            // The guard unlocks on each way out, including when the item was not found, and only
            // after the return value has been copied from the buffer.
            const auto odblokuj = qScopeGuard([bufor] { bufor->Odblokuj(); });
            if (!bufor->ZablokujNaTowarze(id))
                return -1;
            nazwa = bufor->PodajTowar().Nazwa;
            return bufor->PodajTowar().KatId;
        };
        int wybrany = -1;
        QString nazwa;
        // The article's very first item needs no comparison; the buffer is read only for its name.
        if (idy.GetCount() == 0 && zapisanych == 1) {
            wybrany = zapisane.GetValues(0);
            czytaj(wybrany, nazwa);
        } else {
            TMacSetOfIntegers kandydaci = idy;
            for (int id : zapisane.Values())
                kandydaci.Add(id);
            int kategoriaWybranego = -1;
            // Old and new goods compete under the model's rule: highest id first, giving way to
            // one with a category. With 10 old and 31 and 32 new, 32 without a category and 31 in
            // category 4, item 31 is chosen and the loop stops before 10.
            for (int i = kandydaci.GetCount() - 1; i >= 0; --i) {
                const int id = kandydaci.GetValues(i);
                QString n;
                const int kat = czytaj(id, n);
                if (wybrany < 0 || (kategoriaWybranego < 0 && kat >= 0)) {
                    wybrany = id;
                    nazwa = n;
                    kategoriaWybranego = kat;
                }
                if (wybrany > 0 && kategoriaWybranego > 0)
                    break;
            }
        }
        TxTools::MsgBox(
            ra::Tekst("str_00012", u"Ponieważ artykuł nie ma jeszcze głównego towaru ustawiam: "_s) + nazwa +
                ra::Tekst("str_00013", u" jako główny.\r\nBędzie można to później zmienić."_s),
            ra::Tekst("str_00014", u"Ustawienie głównego towaru"_s),
            TxTools::mbOK | TxTools::mbIconInformation);
        artykul.UstawGlownyTowId(wybrany);
    }
    // Counts items saved directly and through their cards; 0 means that none was created.
    return zapisanych;
}
