/*
 * Takes a stock count from a handheld collector, or from a file already in the working directory,
 * and puts it into a target document or into a data set under verification. PrzebiegImportu
 * obtains the .imp file, archives it and picks a path: raw collector lines are analysed into
 * DSImport and then added step by step, while EDI text and converter files go to the EDI importer.
 * When EDI is asked for but the file holds raw lines, it is first rewritten as EDI text. Both
 * paths meet in one summary. The steps talk through members such as PlikImp, RodzajPliku and
 * LiczbaOdrzuconych, so two runs on one object must not overlap.
 */
#include "exchange/DmQORInwentaryzator.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORSterownik.h"
#include "documents/DmQORDokument.h"
#include "exchange/BlokadaPlikowLokalnych.h"
#include "exchange/DmQOREDI.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/PrzerwanieEdi.h"
#include "exchange/RodzajEdiDokumentu.h"
#include "exchange/WartosciEdi.h"
#include "framework/Kodowanie.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QDir>
#include <QFile>
#include <set>

using namespace Qt::StringLiterals;

namespace
{
// Shared by both step-wise runs, so positions from a file and from the virtual collector are added
// at the same pace.
constexpr int InterwalKrokowInw = 150;
// ZapiszJakoEDI writes this as the first line and PrzebiegImportu searches the first line for it,
// which is how EDI text is told from raw collector lines. Both sides must use the same value.
const QString ZnacznikInwEdi = u"INW_EDI_QOR5"_s;

QString WynikImportuInw(bool sukces)
{
    return sukces ? TekstInwentaryzatora("ImportZakonczony", "Import zakończony pomyślnie.")
                  : TekstInwentaryzatora("ImportPrzerwany", "Import został przerwany.");
}

QString TytulZerowaniaInw()
{
    return TekstInwentaryzatora("TytulZerowania", "Zerowanie inwentaryzatora");
}

// Builds the exception without throwing it, because PokazOdrzuconeLinie only shows it to the user
// while the writing helpers throw it.
EMException BladZapisuInw(const QString& sciezka, const QString& blad)
{
    return EMException(u"Nie można zapisać pliku %1: %2"_s.arg(sciezka, blad));
}

// Catches only errors known at the moment of writing. QFile buffers its data, so a file that must
// be complete has to be finished with ZamknijInw.
void DopiszBajtyInw(QFile& plik, const QString& sciezka, const QByteArray& dane)
{
    if (plik.write(dane) < 0)
        throw BladZapisuInw(sciezka, plik.errorString());
}

// For text made by the program, which needs encoding first; bytes copied from the collector's file
// go straight to DopiszBajtyInw and stay as they were.
void DopiszInw(QFile& plik, const QString& sciezka, const QString& tekst)
{
    DopiszBajtyInw(plik, sciezka, TekstEdiNaBajty(tekst));
}

// What is still buffered reaches the disk only here: a file the disk cannot take whole is no file written.
void ZamknijInw(QFile& plik, const QString& sciezka)
{
    if (!plik.flush())
        throw BladZapisuInw(sciezka, plik.errorString());
    plik.close();
}

// The collector's files are the user's own from their first moment.
void OtworzInw(QFile& plik, const QString& sciezka, QIODevice::OpenMode tryb)
{
    QString blad;
    if (!TPlikiOtwartychBaz::Otworz(plik, sciezka, tryb, &blad, TPlikiOtwartychBaz::Prywatne(), true))
        throw EMException(u"Nie można otworzyć pliku %1: %2"_s.arg(sciezka, blad));
}

// A collector line split into its code and quantity text; nothing for a line that is no collector line or
// lacks a field.
struct TPolaKolektora {
    QString Kod;
    QString Ilosc;
};
// The flag kolektora is set even when no fields come back, so the caller can count a damaged
// collector line and still ignore foreign text. "INW;590;2" gives code 590 and quantity "2";
// "INW;590" gives nothing with kolektora true; "ABC;1;2" gives nothing with kolektora false.
std::optional<TPolaKolektora> PolaKolektora(const QString& linia, bool& kolektora)
{
    // Splitting an empty line still yields one empty field, so first() is valid for every line.
    const QStringList pola = linia.split(u';');
    kolektora = pola.first().trimmed().toUpper() == u"INW"_s;
    if (!kolektora || pola.size() < 3)
        return std::nullopt;
    return TPolaKolektora{pola[1].trimmed(), pola[2]};
}
} // namespace

// Settings and working state of a single run, filled by one of the two entry points and passed by
// reference through the steps. A non-null Zbior means the data set is the target; otherwise it is
// DokumentDocelowy.
struct TDmQORInwentaryzator::TPrzebiegImportu {
    bool JakoEDI = false;
    int MagId = -1;
    TDateTime Data;
    QString NazwaKonwertera;
    TMCustomDataSet* Zbior = nullptr;
    int RodzajEdi = 0;
    bool WyczyscWeryfikacje = false;
    QString Tytul;
    TDateTime Moment;
    QString Katalog;
    // Stem of the .imp, .bak and .dif names. It changes to InwEDI once the collector lines are
    // rewritten as EDI text, so paths built before and after that point differ.
    QString NazwaBazowa = u"Inwent"_s;
    // Row positions in Zbior that an imported line has already filled. They stay valid as indexes
    // because the import appends rows but neither removes nor reorders them.
    std::set<int> Dopasowane;
};

// Entry point for adding to a document. Zbior stays null, and the run's result is dropped here
// since the user learns it from the summary message.
void TDmQORInwentaryzator::ImportujPozycje(bool jakoEDI, int magId, TDodajPozycje dodajPozycje,
                                           TDateTime data, const QString& nazwaKonwertera)
{
    TPrzebiegImportu p;
    p.JakoEDI = jakoEDI;
    p.MagId = magId;
    p.Data = data;
    p.NazwaKonwertera = nazwaKonwertera;
    OnDodajPozycje = std::move(dodajPozycje);
    PrzebiegImportu(p);
}

// Entry point for a data set. The caller passes rodzajEdi because there need be no document to
// derive it from, and with no date or warehouse given the VAT change rates are not looked up.
void TDmQORInwentaryzator::ImportujDoZbioru(TMCustomDataSet* zbior, bool jakoEDI, int rodzajEdi,
                                            const QString& nazwaKonwertera, bool wyczyscWeryfikacje)
{
    TPrzebiegImportu p;
    p.Zbior = zbior;
    p.JakoEDI = jakoEDI;
    p.RodzajEdi = rodzajEdi;
    p.NazwaKonwertera = nazwaKonwertera;
    p.WyczyscWeryfikacje = wyczyscWeryfikacje;
    PrzebiegImportu(p);
}

// The whole run from reading to summary. It returns false when the import did not finish, but
// leaves by way of PrzerwijEdi, before any summary, when the user declines a prompt or the device
// read fails.
bool TDmQORInwentaryzator::PrzebiegImportu(TPrzebiegImportu& p)
{
    // These lists and counters are reset before the first check that can throw, so a run that
    // fails early does not show the rows or errors of the one before it.
    StawkiVatZmiany.Clear();
    DSImport.clear();
    // Every run counts its own rejects: no summary may repeat an earlier run's.
    LiczbaOdrzuconych = 0;
    OstatniaBledna = false;
    OczekujacaLinia.clear();
    LiczbaPominietychWEDI = 0;
    BladRaportu.clear();
    if (Sterownik == nullptr)
        throw EQORWDError(2851);
    // Taken once, so that the archive header and the report header of one run carry the same stamp
    // and can be matched.
    p.Moment = TDateTime::Now();
    p.Katalog = KatalogInwentaryzatora();
    PlikImp = QDir(p.Katalog).filePath(p.NazwaBazowa + u".imp"_s);

    // Emergency mode leaves the device alone and imports the .imp file already present. That is
    // why the deletion of PlikImp belongs to the other branch only.
    if (ImportZPliku) {
        p.Tytul = TekstInwentaryzatora("TytulAwaryjnegoImportu", "Awaryjny import danych z pliku");
        const QString tekst =
            TekstInwentaryzatora("AwaryjnyImportZPliku", "Awaryjny import z pliku ") + u'"' + p.NazwaBazowa +
            u"'\r\n"_s +
            TekstInwentaryzatora("UpewnijSieZePlik", "Upewnij się, że plik z danymi znajduje się we właściwym katalogu:") +
            u"\r\n\""_s + p.Katalog + u"\".\r\n"_s +
            TekstInwentaryzatora("UwagaAbyImportowac", "UWAGA: Aby importować dane z inwentaryzatora a nie z pliku,") +
            u"\r\n"_s +
            TekstInwentaryzatora("NalezyWylaczycOpcje",
                                 "należy wyłączyć opcję awaryjnego importu w konfiguracji inwentaryzatora.");
        if (TxTools::MsgBox(tekst, p.Tytul, TxTools::mbOKCancel | TxTools::mbIconInformation) !=
            TxTools::idOK)
            PrzerwijEdi();
    } else {
        p.Tytul = TekstInwentaryzatora("TytulImportu", "Import danych z inwentaryzatora");
        if (const QString t = Sterownik->TekstPrzedOdczytem.trimmed(); !t.isEmpty())
            if (TxTools::MsgBox(t, p.Tytul, TxTools::mbOKCancel | TxTools::mbIconInformation) !=
                TxTools::idOK)
                PrzerwijEdi();
        // Without this, a read that produced no file would let the previous count be imported a
        // second time; now opening the missing file throws instead.
        TKatalogPracy::UsunPlik(PlikImp);
        // Cleared before the call so that a true left by an earlier device operation cannot pass
        // for the answer to this one.
        WynikUrzadzenia = false;
        // A read that ended with an error has been shown by the progress window: the run stops without more.
        if (!WykonajZPostepem(Wykazy, Sterownik->OpcjaOknaOdczytu, nullptr,
                              [this](TPostep& postep) { PobierzDaneZUrzadzenia(postep); }))
            PrzerwijEdi();
        // A driver that answers false without a word would leave the collector counted as empty: say so.
        if (!WynikUrzadzenia) {
            TxTools::MsgBox(TekstInwentaryzatora("OdczytNieUdany", "Odczyt danych z inwentaryzatora nie powiódł się."), p.Tytul,
                            TxTools::mbOK | TxTools::mbIconWarning);
            PrzerwijEdi();
        }
    }

    // This function owns both objects. The members ListaKodowWazonych and TowarRoboczy only borrow
    // them for the methods called during the run.
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    ListaKodowWazonych = kody.get();
    TowarRoboczy = towar.get();
    // Clears the borrowed pointers and closes the report on every way out, exceptions included. It
    // is declared after kody and towar, so it is destroyed first and the members never point at
    // deleted objects.
    struct TSprzatanie {
        TDmQORInwentaryzator& M;
        ~TSprzatanie()
        {
            M.PlikRozb.reset();
            M.ListaKodowWazonych = nullptr;
            M.TowarRoboczy = nullptr;
        }
    } sprzatanie{*this};

    // Held until the function returns, so archiving, importing and the summary all take place
    // under it. The device read above is already over by then.
    TBlokadaPlikowLokalnych blokada(Wykazy, u"Import z inwentaryzatora"_s);
    const QString moment = TdtTools::ToString(p.Moment, TdtTools::dtfDateTime);
    // The archive keeps every file a run read, whatever the run makes of it.
    const QByteArray zawartosc = [&] {
        // The lambda closes the file as soon as it is read, because the import later opens PlikImp
        // again by its path.
        QFile imp;
        OtworzInw(imp, PlikImp, QIODevice::ReadOnly);
        return imp.readAll();
    }();
    {
        // The stem is still the original one here, so the archive receives what the collector
        // delivered and not the rewritten EDI text. Opening with Append keeps the entries of
        // earlier runs.
        const QString archiwum = QDir(p.Katalog).filePath(p.NazwaBazowa + u".bak"_s);
        QFile arch;
        OtworzInw(arch, archiwum, QIODevice::WriteOnly | QIODevice::Append);
        DopiszInw(arch, archiwum, u"\r\n[Archiwum: "_s + moment + u"]\r\n"_s);
        DopiszBajtyInw(arch, archiwum, zawartosc);
        // The next header begins with its own line break, so with this addition an empty line
        // separates two entries whether or not the content ended with a break.
        if (!zawartosc.isEmpty() && !zawartosc.endsWith('\n'))
            DopiszBajtyInw(arch, archiwum, "\r\n");
        ZamknijInw(arch, archiwum);
    }
    // Latin-1 is enough here, as the text serves only to look for an ASCII marker.
    const QString pierwsza = QString::fromLatin1(zawartosc.left(zawartosc.indexOf('\n')));
    // 2 stands for a file read by a named converter, 1 for ready EDI text and 0 for raw collector
    // lines. A converter name wins over the marker, and the marker counts only if EDI was asked
    // for: a marked file with JakoEDI off is still handled as kind 0.
    if (!p.NazwaKonwertera.isEmpty())
        RodzajPliku = 2;
    else
        RodzajPliku = pierwsza.contains(ZnacznikInwEdi) && p.JakoEDI ? 1 : 0;

    bool sukces = false;
    if (RodzajPliku == 0) {
        if (p.JakoEDI) {
            p.NazwaBazowa = u"InwEDI"_s;
            // A separate file is needed because ZapiszJakoEDI reads PlikImp while it writes this
            // one.
            SciezkaEDI = QDir(p.Katalog).filePath(p.NazwaBazowa + u".imp"_s);
            TKatalogPracy::UsunPlik(SciezkaEDI);
            // Counted before a VAT change, goods carry the rates the change gives them.
            if (!p.Zbior && p.Data.Value() >= 0.1 &&
                Wykazy->PodajStawkiZmianyStawekVat(StawkiVatZmiany, p.MagId, p.Data) > 0)
                ListaKodowWazonych->Wczytaj();
            // Stays false if the rewrite throws or does not finish, and the EDI import is then not
            // started on an incomplete file.
            bool zapisano = false;
            try {
                zapisano = WykonajZPostepem(Wykazy, true, nullptr,
                                            [this](TPostep& postep) { ZapiszJakoEDI(postep); });
            } catch (const EQORPrzerwanie&) {
                // An interruption by the user has to leave the run, so it is passed on before the
                // general handler can turn it into a message. Other errors are shown, and the run
                // goes on to its summary as unsuccessful.
                throw;
            } catch (const EMException& e) {
                EMException::ShowExceptionNow(e);
            }
            // From here on the run describes the rewritten file. This must be set before
            // ImportujJakoEDI, which picks its driver by RodzajPliku and builds the path from
            // NazwaBazowa.
            PlikImp = SciezkaEDI;
            RodzajPliku = 1;
            // Lines lost in the rewrite never reach the EDI importer, so they are taken over here
            // for the summary to mention them.
            LiczbaOdrzuconych = LiczbaPominietychWEDI;
            sukces = zapisano && ImportujJakoEDI(p);
        } else {
            SciezkaRozb = QDir(p.Katalog).filePath(p.NazwaBazowa + u".dif"_s);
            PlikRozb = std::make_unique<QFile>();
            OtworzInw(*PlikRozb, SciezkaRozb, QIODevice::WriteOnly | QIODevice::Append);
            // The size before this run's header is where its part of the report begins. If the
            // file already holds 4000 bytes, the print-out later seeks to 4000 and shows none of
            // the older entries.
            PoczatekRaportu = PlikRozb->size();
            DopiszInw(*PlikRozb, SciezkaRozb, u"\r\n[Rozbieżności: "_s + moment + u"]\r\n"_s);
            // Has to come before the analysis, which decodes the codes of all lines through this
            // list.
            ListaKodowWazonych->Wczytaj();
            OdpowiedzPrzywroc = OdpowiedzDodaj = 0;
            // The file is analysed as a whole before anything is added, so an interrupted analysis
            // leaves the document without positions from this run.
            sukces = WykonajZPostepem(Wykazy, true, nullptr,
                                      [this](TPostep& postep) { AnalizujPlikImportu(postep); });
            // Index of the DSImport row the stepped adding is at. The virtual collector import
            // uses the same member, so each run must start it from zero.
            PozycjaKroku = 0;
            if (sukces)
                sukces = WykonajKrokamiZPostepem(
                    Wykazy, true, InterwalKrokowInw,
                    [this](TPostep& postep, bool& koniec) { DodajPozycjeDoDokumentu(postep, koniec); });
            // Positions may already have been added by now, so a failed flush is remembered
            // instead of thrown. An earlier error is kept, being the first cause.
            if (!PlikRozb->flush() && BladRaportu.isEmpty())
                BladRaportu = PlikRozb->errorString();
            // Closed before the summary, because PokazOdrzuconeLinie opens the same file again for
            // reading.
            PlikRozb.reset();
        }
    } else {
        sukces = ImportujJakoEDI(p);
    }
    if (p.Zbior) {
        // Rows the run left unverified were counted as none.
        for (int i = 0; i < p.Zbior->GetCount(); ++i) {
            p.Zbior->SetPosition(i);
            // Only a null quantity becomes zero. One entered before this run, when
            // WyczyscWeryfikacje was off, is kept.
            TMField& weryf = p.Zbior->FieldByName(u"IloscWeryf"_s);
            if (!p.Dopasowane.count(i) && weryf.GetIsNull())
                weryf.SetAsCurrency(Currency());
        }
    }
    PodsumujImport(p, sukces);
    return sukces;
}

// Hands one file to the EDI importer in automatic mode. For a document the importer works on it
// directly; for a data set the lines are taken from edi->DSLinie afterwards and matched with the
// rows here.
bool TDmQORInwentaryzator::ImportujJakoEDI(TPrzebiegImportu& p)
{
    // Must precede the matching, which fills only rows whose IloscWeryf is null.
    if (p.WyczyscWeryfikacje && p.Zbior)
        WyczyscIlosciWeryfikowane(p.Zbior);
    if (!p.Zbior && DokumentDocelowy == nullptr) {
        TxTools::MsgBox(TekstInwentaryzatora("BrakDokumentu", "Brak dokumentu, na który można zaimportować dane z inwentaryzatora."), p.Tytul,
                        TxTools::mbOK | TxTools::mbIconWarning);
        return false;
    }
    // A document determines its own EDI kind; for a data set the kind given by the caller is used.
    const int rodzajEdi = p.Zbior ? p.RodzajEdi : RodzajEdiDokumentu(*DokumentDocelowy);
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy);
    edi->WczytajUstawienia();
    edi->PokazacListe = false;
    edi->ListaOdWywolujacego = true;
    for (int i = 0; i < edi->PodajLiczbeSterownikow(); ++i) {
        const TQORSterownik* s = edi->PodajSterownik(i).Sterownik;
        // EDI text needs the standard driver, found by its type regardless of letter case, while a
        // converter is found by its name, which must agree in case. The first match wins, and if
        // there is none this loop leaves the importer's driver as it was.
        const bool ten = RodzajPliku == 1 ? s->NazwaTypu.trimmed().toUpper() == u"EDI_STD"_s
                                          : s->Nazwa.trimmed() == p.NazwaKonwertera;
        if (ten) {
            edi->UstawSterownik(i);
            break;
        }
    }
    edi->UstawTrybAutomatyczny(true);
    if (!p.Zbior) {
        QString katalogFtp;
        // A failed fetch ends the import with false, which the summary then reports as an
        // interrupted import.
        if (!edi->PobierzPlikiZFtp(Wykazy, katalogFtp, DokumentDocelowy->PodajKontrId()))
            return false;
    }
    const QString nazwa = p.NazwaBazowa + u".imp"_s;
    TPlikListyEDI plik;
    plik.NazwaZb = nazwa;
    plik.Sciezka = QDir(p.Katalog).filePath(nazwa);
    plik.Wybrany = 1;
    // The importer gets a list of exactly one file, already selected, in place of one the user
    // would choose from.
    edi->DSLista = {plik};
    edi->DSListaOtwarta = true;

    QStringList zaimportowane;
    TDmQOREDI::TWynikImportu wynik;
    int magId = DokumentDocelowy ? DokumentDocelowy->PodajMagId() : -1;
    // A missing document is possible only with a data set, because of the check at the top. Price
    // level 1 and the ids -1 then stand in for the document's values.
    const bool wynikImportu = edi->ImportujNaDokument(
        &zaimportowane, false, p.Zbior != nullptr, p.Zbior ? p.Katalog : QString(), nullptr, wynik,
        DokumentDocelowy ? DokumentDocelowy->PodajPoziomCen() : 1,
        DokumentDocelowy ? DokumentDocelowy->PodajKontrId() : -1, DokumentDocelowy, magId, rodzajEdi, {});
    QString komunikat = wynik.Podsumowanie;
    // Removes the first "EDI" together with the character before it, as the user may not have
    // asked for EDI at all. In "Import EDI gotowy" it is found at 7, so the first 6 characters and
    // the text from 10 on join into "Import gotowy". The qMax covers a text that starts with the
    // word.
    if (const qsizetype poz = komunikat.indexOf(u"EDI"_s); poz >= 0)
        komunikat = komunikat.left(qMax<qsizetype>(poz - 1, 0)) + komunikat.mid(poz + 3);
    if (!komunikat.trimmed().isEmpty())
        TxTools::MsgBox(komunikat, TekstInwentaryzatora("ImportZInwentaryzatora", "Import z inwentaryzatora"),
                        TxTools::mbOK | TxTools::mbIconInformation);
    if (!wynikImportu)
        return false;
    if (p.Zbior) {
        // Each line takes the first free row with its code, and a line without one gets a new row.
        // With rows A, A, B and lines A 2, A 3, A 1, the first two lines fill the two A rows and
        // the third is appended.
        for (const TLiniaEDI& l : edi->DSLinie) {
            const QString kody = l.Kody.value_or(QString());
            const Currency ilosc = l.Ilosc.value_or(Currency());
            int znaleziony = -1;
            for (int i = 0; i < p.Zbior->GetCount() && znaleziony < 0; ++i) {
                // A filled row is passed over, so a repeated code goes on to the next row instead
                // of overwriting the quantity just stored.
                if (p.Dopasowane.count(i))
                    continue;
                p.Zbior->SetPosition(i);
                if (p.Zbior->FieldByName(u"Kody"_s).GetAsString().compare(kody, Qt::CaseInsensitive) == 0 &&
                    p.Zbior->FieldByName(u"IloscWeryf"_s).GetIsNull())
                    znaleziony = i;
            }
            if (znaleziony >= 0) {
                UstawIloscWPolu(p.Zbior->FieldByName(u"IloscWeryf"_s), ilosc);
                p.Dopasowane.insert(znaleziony);
                continue;
            }
            // Read before Append, so the new row is not yet counted: after 5 rows the next LP is
            // 6.
            const int lp = p.Zbior->GetCount() + 1;
            p.Zbior->Append();
            p.Zbior->FieldByName(u"LP"_s).SetAsInteger(lp);
            // Null marks a line whose goods were not recognised, so no zero or negative id gets
            // into the data set.
            if (l.TowId.value_or(-1) > 0)
                p.Zbior->FieldByName(u"TowId"_s).SetAsInteger(*l.TowId);
            else
                p.Zbior->FieldByName(u"TowId"_s).SetNull();
            p.Zbior->FieldByName(u"Kody"_s).SetAsString(kody);
            // No free row expected this line, hence an expected quantity of zero beside the
            // counted one.
            UstawIloscWPolu(p.Zbior->FieldByName(u"Ilosc"_s), Currency());
            UstawIloscWPolu(p.Zbior->FieldByName(u"IloscWeryf"_s), ilosc);
        }
        return true;
    }
    QString tekst;
    if (!wynik.NrDok.trimmed().isEmpty()) {
        tekst = wynik.NrDok.trimmed();
        // The number from the file is taken over only by a new document whose numbering is ready;
        // in other cases it appears just in the text set below.
        if (DokumentDocelowy->CzyNowy() && DokumentDocelowy->CzyNumerGotowy())
            DokumentDocelowy->UstawNrDok(wynik.NrDok.trimmed());
    }
    if (wynik.Data.Value() > 0)
        tekst += u" z "_s + TdtTools::ToString(wynik.Data, TdtTools::dtfDate);
    // Called even if the file gave neither number nor date, as happens with files from
    // ZapiszJakoEDI, where both header fields are empty.
    DokumentDocelowy->UstawTekst(28, tekst);
    // Only an import that went to its end counts: a stopped one must not be taken for a whole count.
    return wynik.Koniec == TKoniecImportuEDI::WszystkieDodane ||
           wynik.Koniec == TKoniecImportuEDI::CzescDodana;
}

// Reports the outcome and, when the driver can clear the device, asks in the same message whether
// to do so. The value of sukces decides the wording, the icon and the default button.
void TDmQORInwentaryzator::PodsumujImport(const TPrzebiegImportu& p, bool sukces)
{
    const int n = LiczbaOdrzuconych;
    QString tekst = WynikImportuInw(sukces);
    if (n > 0)
        tekst += u"\r\n"_s + TekstInwentaryzatora("PominietychLinii", "Pominiętych linii importu: ") +
                 QString::number(n) +
                 (sukces ? u"."_s : TekstInwentaryzatora("TylkoAnalizowanych", " (tylko analizowanych)."));
    // After an import from a file no clearing is offered, since the device was not read in this
    // run and may hold counts nobody has taken yet.
    if (!Sterownik->ObslugaZerowania || ImportZPliku) {
        // Lines dropped while rewriting as EDI text are said even where the EDI import speaks for itself.
        if (RodzajPliku != 1 || n > 0)
            TxTools::MsgBox(tekst, p.Tytul,
                            TxTools::mbOK | (sukces ? TxTools::mbIconInformation : TxTools::mbIconWarning));
    } else {
        tekst += u"\r\n"_s + TekstInwentaryzatora("CzyZerowac", "Czy wykonać teraz zerowanie inwentaryzatora?");
        if (!sukces)
            tekst += u"\r\n"_s +
                     TekstInwentaryzatora("ZalecaSiePonowic", "(zaleca się ponowić import i dopiero później zerować)");
        // After a failed run a wrong Yes would wipe counts that were never taken: No is the default then.
        const int flagi = TxTools::mbYesNo |
                          (sukces ? TxTools::mbIconQuestion : TxTools::mbIconWarning | TxTools::mbDefButton2);
        if (TxTools::MsgBox(tekst, p.Tytul, flagi) == TxTools::idYes) {
            // The driver's own text acts as a second confirmation, and Cancel is its default
            // button because clearing cannot be taken back here.
            if (const QString t = Sterownik->TekstPrzedZerowaniem.trimmed(); !t.isEmpty())
                if (TxTools::MsgBox(t, TytulZerowaniaInw(),
                                    TxTools::mbOKCancel | TxTools::mbIconInformation |
                                        TxTools::mbDefButton2) != TxTools::idOK)
                    return;
            // The device read set this flag earlier in the same run, so without the reset a failed
            // clearing could look successful.
            WynikUrzadzenia = false;
            // Only a driver that answered without a word is told of here; an error the window has shown.
            const bool skonczone = WykonajZPostepem(Wykazy, Sterownik->OpcjaOknaZerowania, nullptr,
                                                    [this](TPostep& postep) { ZerujUrzadzenie(postep); });
            if (skonczone && !WynikUrzadzenia)
                TxTools::MsgBox(TekstInwentaryzatora("ZerowanieNieUdane", "Zerowanie inwentaryzatora nie powiodło się."),
                                TytulZerowaniaInw(), TxTools::mbOK | TxTools::mbIconWarning);
        }
    }
    // The EDI path writes no .dif report, so there is no fragment to offer and its dropped lines
    // are mentioned only in the message above.
    if (RodzajPliku != 1)
        PokazOdrzuconeLinie();
}

// Null, unlike zero, means not yet counted, and ImportujJakoEDI matches lines only to such rows.
// The data set is left standing on its last row.
void TDmQORInwentaryzator::WyczyscIlosciWeryfikowane(TMCustomDataSet* zbior)
{
    for (int i = 0; i < zbior->GetCount(); ++i) {
        zbior->SetPosition(i);
        zbior->FieldByName(u"IloscWeryf"_s).SetNull();
    }
}

// Adds positions straight from the given ones, with no file, archive or rejects report. The caller
// keeps ownership of pozycje, which is borrowed only until this method ends.
bool TDmQORInwentaryzator::ImportujZWirtualnegoKolektora(TDmQORPozycjeDok* pozycje,
                                                         TDodajPozycje dodajPozycje)
{
    const QString tytul = TekstInwentaryzatora("TytulWirtualnegoKolektora", "Import danych z wirtualnego kolektora");
    OnDodajPozycje = std::move(dodajPozycje);
    PozycjeDok = pozycje;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    TowarRoboczy = towar.get();
    PozycjaKroku = 0;
    bool wynik = false;
    try {
        wynik =
            WykonajKrokamiZPostepem(Wykazy, true, InterwalKrokowInw, [this](TPostep& postep, bool& koniec) {
                DodajPozycjeZDokumentu(postep, koniec);
            });
    } catch (...) {
        // The goods object dies with this function, so the members are cleared before the
        // exception travels on; otherwise they would keep pointing at a deleted object.
        TowarRoboczy = nullptr;
        PozycjeDok = nullptr;
        throw;
    }
    TowarRoboczy = nullptr;
    PozycjeDok = nullptr;
    TxTools::MsgBox(WynikImportuInw(wynik), tytul,
                    TxTools::mbOK | TxTools::mbIconInformation);
    return wynik;
}

// Offers a print-out of this run's part of the report. It relies on SciezkaRozb and
// PoczatekRaportu as set by the run that has just ended.
void TDmQORInwentaryzator::PokazOdrzuconeLinie()
{
    // The reasons are not in the file: the user is told that instead of being sent to look for them.
    if (!BladRaportu.isEmpty()) {
        BladZapisuInw(SciezkaRozb, BladRaportu).ShowNow();
        return;
    }
    if (LiczbaOdrzuconych <= 0)
        return;
    const QString tekst =
        TekstInwentaryzatora("OdrzuconoLinii", "Podczas wciągania odrzucono linii importu: ") +
        QString::number(LiczbaOdrzuconych) + u",\r\n"_s +
        TekstInwentaryzatora("PowodOdrzucenia",
                             "W każdym przypadku powód odrzucenia został zapisany do pliku Inwent.dif") +
        u"\r\n"_s +
        TekstInwentaryzatora("SzukacPodData", "(należy szukać zapisów pod dzisiejszą datą).") + u"\r\n\r\n"_s +
        TekstInwentaryzatora("CzyWyswietlicFragment", "Czy wyświetlić teraz odpowiedni fragment pliku?");
    if (TxTools::MsgBox(tekst, QString(), TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return;
    TZlecenieWydruku wydruk;
    wydruk.Rodzaj = 2;
    wydruk.Tytul = TekstInwentaryzatora("TytulWydrukuOdrzuconych", "Odrzucone linie importu z inwentaryzatora");
    wydruk.Kopie = 1;
    wydruk.Nazwa = u"ImportInwent"_s;
    // The callback reads PlikRozb while DrukujZPodgladem is running, so the file has to be open
    // before that call and stay open until it returns.
    wydruk.Pasma = [this](TDokumentWydruku& dokument, TPostep* postep) { DrukujOdrzuconeLinie(dokument, postep); };
    // The file is read only for the print-out's duration, whatever the print-out ends with.
    PlikRozb = std::make_unique<QFile>();
    OtworzInw(*PlikRozb, SciezkaRozb, QIODevice::ReadOnly);
    struct TZamknij {
        std::unique_ptr<QFile>& Plik;
        ~TZamknij() { Plik.reset(); }
    } zamknij{PlikRozb};
    DrukujZPodgladem(*Wykazy, wydruk);
}

// Turns the report, from PoczatekRaportu to the end of the file, into one printed record per line.
// Empty lines become records too.
void TDmQORInwentaryzator::DrukujOdrzuconeLinie(TDokumentWydruku& dokument, TPostep* postep)
{
    PostepWydruku = postep;
    if (!PlikRozb)
        return;
    if (!dokument.CzyPasmaDopasowane())
        BLinia.DopasujDo(dokument.PodajSzerokosc());
    // Seeking at the start of every call lets the same content be produced again if the bands are
    // requested more than once.
    PlikRozb->seek(PoczatekRaportu);
    while (!PlikRozb->atEnd()) {
        QByteArray l = PlikRozb->readLine();
        // Lines end with CR LF, so the line feed has to go first for the carriage return to be the
        // last character.
        if (l.endsWith('\n'))
            l.chop(1);
        if (l.endsWith('\r'))
            l.chop(1);
        // The report is stored in the ANSI code page, so reading the bytes directly as UTF-8 would
        // spoil Polish letters.
        BLinia.Tekst = QString::fromUtf8(Kodowanie::AnsiNaUtf8(l));
        dokument.DodajRekord(BLinia);
    }
}

// Rewrites the lines of PlikImp as an EDI text file at SciezkaEDI: the marker, a header of empty
// fields, the number of lines and then the lines themselves. Damaged collector lines are counted
// in LiczbaPominietychWEDI and left out.
void TDmQORInwentaryzator::ZapiszJakoEDI(TPostep& postep)
{
    postep.UstawTekst1(u"Przygotowanie pliku..."_s);
    // A collector knows nothing about the document or its parties, so each of these header fields
    // is written with no value, for example "NrDok:".
    static const char* const klucze[] = {"TypPolskichLiter",
                                         "TypDok",
                                         "NrDok",
                                         "Data",
                                         "Magazyn",
                                         "SposobPlatn",
                                         "TerminPlatn",
                                         "IndeksCentralny",
                                         "NazwaWystawcy",
                                         "AdresWystawcy",
                                         "KodWystawcy",
                                         "MiastoWystawcy",
                                         "UlicaWystawcy",
                                         "NIPWystawcy",
                                         "BankWystawcy",
                                         "KontoWystawcy",
                                         "TelefonWystawcy",
                                         "NrWystawcyWSieciSklepow",
                                         "NazwaOdbiorcy",
                                         "AdresOdbiorcy",
                                         "KodOdbiorcy",
                                         "MiastoOdbiorcy",
                                         "UlicaOdbiorcy",
                                         "NIPOdbiorcy",
                                         "BankOdbiorcy",
                                         "KontoOdbiorcy",
                                         "TelefonOdbiorcy",
                                         "NrOdbiorcyWSieciSklepow"};
    QFile wyj;
    OtworzInw(wyj, SciezkaEDI, QIODevice::WriteOnly | QIODevice::Truncate);
    QString naglowek = ZnacznikInwEdi + u"\r\n"_s;
    for (const char* k : klucze)
        naglowek += QString::fromLatin1(k) + u":\r\n"_s;
    DopiszInw(wyj, SciezkaEDI, naglowek);

    int liczba = 0;
    // The line count stands before the lines in the file but is known only after the loop, so the
    // lines gather here first. Three INW lines, one of them without a quantity, give IloscLinii:2
    // and one skipped line.
    QString blok;
    for (const QString& linia : CzytajLiniePlikuEdi(PlikImp)) {
        bool kolektora = false;
        const auto pola = PolaKolektora(linia, kolektora);
        if (!pola) {
            // Text that is no collector line is passed over silently; only an INW line lacking a
            // field counts as lost.
            if (kolektora)
                ++LiczbaPominietychWEDI;
            continue;
        }
        const Currency ilosc = ZamienTekstWGramachNaIlosc(pola->Ilosc, true);
        QString vat;
        if (StawkiVatZmiany.GetCount() > 0) {
            try {
                // Decoding changes its argument, so it works on a copy and the code goes into the
                // file exactly as the collector gave it.
                QString kod = pola->Kod;
                ListaKodowWazonych->RozkodujKodWazony(kod, nullptr, false, true, true, nullptr);
                int towId = -1;
                QString opis;
                bool aktywny = false;
                ListaKodowWazonych->ZnajdzTowarZKodem(kod, towId, false, nullptr, nullptr, nullptr, nullptr,
                                                      opis, aktywny);
                // The rate is filled in only for goods affected by the change. If the code cannot
                // be decoded or found, Vat stays empty and the line is written all the same.
                if (towId >= 0 && StawkiVatZmiany.Contains(towId))
                    vat = StawkaVatEdi(StawkiVatZmiany.Get(towId));
            } catch (const EMException&) {
            }
        }
        blok += u"Linia:Nazwa{}Kod{"_s + WartoscPolaEdi(pola->Kod) + u"}Vat{"_s + vat +
                u"}Jm{}Asortyment{}Sww{}PKWiU{}Ilosc{"_s + IloscEdi(ilosc) +
                u"}Cena{}Wartosc{}IleWOpak{}CenaSp{}\r\n"_s;
        if (++liczba % 100 == 0)
            postep.UstawTekst2(QString::number(liczba));
    }
    DopiszInw(wyj, SciezkaEDI, u"IloscLinii:"_s + QString::number(liczba) + u"\r\n"_s + blok + u"\r\n"_s);
    // A failure to store the rest throws here, which keeps PrzebiegImportu from importing a
    // truncated file.
    ZamknijInw(wyj, SciezkaEDI);
}
