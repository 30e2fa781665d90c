/*
 * Holds one outgoing message with its account settings, sends it and notes it in the database.
 * Setters fill the fields, OdczytajKonfiguracje loads the account, and WyslijEmail then picks the
 * route: WyslijSMTP, whose outcome it reads from Wyslano, or WyslijProgramemPocztowym, which gives
 * the message to a worker thread and returns. Przerwano carries a refusal from the account or
 * contractor step into WyslijEmail, which then sends nothing and clears it. The services and the
 * mail program factory are shared by the whole process and must be installed before the steps that
 * use them.
 */
#include "framework/DmQorMail.h"

#include "framework/AdresEmail.h"
#include "framework/Postep.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MThread.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <unistd.h>

namespace DmQorMail_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_DQorMail_001");

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// A local static is built on first use, so code running during static initialisation never meets
// an unconstructed pointer. It is returned by reference because UstawUslugi assigns through it.
std::shared_ptr<TUslugiPoczty>& Uslugi()
{
    static std::shared_ptr<TUslugiPoczty> uslugi;
    return uslugi;
}

// The variable exists only for its initialiser, which hands over the setter's name with a check
// that answers false while no services are installed.
[[maybe_unused]] const bool ZgloszonyPunktUslugi =
    PunktyRejestracji::Zglos(QStringLiteral("TDmQorMail::UstawUslugi"), [] { return bool(Uslugi()); });

// Starts out with a factory for the xdg-email program, so the check registered below is true
// unless an empty function is installed.
TDmQorMail::TFabrykaProgramu& FabrykaProgramu()
{
    static TDmQorMail::TFabrykaProgramu fabryka = [] { return std::make_unique<TProgramPocztowyXdg>(); };
    return fabryka;
}

[[maybe_unused]] const bool ZgloszonyPunktFabrykaProgramu = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQorMail::UstawProgramPocztowy"), [] { return bool(FabrykaProgramu()); });

// Splits at ';' and ','. SkipEmptyParts drops parts with no characters, yet a part of blanks
// survives it, so each is trimmed and tested again: "a; ,b;" gives "a" and "b".
QStringList Adresy(const QString& tekst)
{
    QStringList wynik;
    for (QString a : tekst.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!(a = a.trimmed()).isEmpty())
            wynik << a;
    return wynik;
}
} // namespace DmQorMail_detail

// Adresy never yields an empty entry, so a returned bad address is never null and callers can test
// the answer with isNull alone.
QString TProgramPocztowy::NiepoprawnyAdres(const QString& odbiorcy)
{
    for (const QString& a : DmQorMail_detail::Adresy(odbiorcy))
        if (!CzyPoprawnyAdresEmail(a))
            return a;
    return {};
}

bool TProgramPocztowyXdg::Znajdz()
{
    // Uruchom and Przekaz both rely on this path, so Znajdz has to run before them.
    FSciezka = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    return !FSciezka.isEmpty();
}

bool TProgramPocztowyXdg::Przekaz(const TWiadomosc& w)
{
    QStringList argumenty{QStringLiteral("--utf8"), QStringLiteral("--subject"), w.Temat,
                          QStringLiteral("--body"), w.Tresc};
    for (const QString& plik : w.Zalaczniki)
        argumenty << QStringLiteral("--attach") << plik;
    // xdg-email takes no "--" (it refuses every argument that begins with '-'), so the recipients are passed
    // only as checked plain addresses, one argument each.
    if (!NiepoprawnyAdres(w.Odbiorcy).isNull())
        return false;
    argumenty << DmQorMail_detail::Adresy(w.Odbiorcy);
    // Blocks the calling thread until xdg-email ends. A command that cannot start or crashes gives
    // a negative result, so it counts as refused just like a non-zero exit code.
    return QProcess::execute(FSciezka, argumenty) == 0;
}

// The thread object exists from the start, so CzyWysyla and CzekajNaWyslanie need no null test. It
// gets its procedure and is started only in WyslijProgramemPocztowym.
TDmQorMail::TDmQorMail(QObject* owner, TQORBazaDanych* baza)
    : QObject(owner), FBaza(baza), MTEmail(std::make_unique<TMThread>())
{
}

// The worker's procedure holds `this` and writes its note through it, so the hand-over has to end
// before the fields are destroyed.
TDmQorMail::~TDmQorMail()
{
    CzekajNaWyslanie();
}

void TDmQorMail::UstawUslugi(std::shared_ptr<TUslugiPoczty> uslugi)
{
    DmQorMail_detail::Uslugi() = std::move(uslugi);
}

// The function must be callable, as WyslijProgramemPocztowym calls it without a test. The program
// it returns may be null, which is treated as not found.
void TDmQorMail::UstawProgramPocztowy(TFabrykaProgramu fabryka)
{
    DmQorMail_detail::FabrykaProgramu() = std::move(fabryka);
}

bool TDmQorMail::CzySaUslugi()
{
    return DmQorMail_detail::Uslugi() != nullptr;
}

// Raises instead of returning null, so the other methods use the result unchecked; code that must
// not raise asks CzySaUslugi first.
TUslugiPoczty& TDmQorMail::Uslugi()
{
    if (!DmQorMail_detail::Uslugi())
        throw EQORWDError(2961, nullptr, QStringLiteral("Brak konfiguracji poczty"));
    return *DmQorMail_detail::Uslugi();
}

// With BezKomunikatow set nothing is shown, and callers learn of a refusal only from Przerwano,
// Wyslano or the returned value.
void TDmQorMail::Komunikat(const QString& id, const QString& tekst, const QString& idTytulu,
                           const QString& tytul, int flagi)
{
    if (!BezKomunikatow)
        TxTools::MsgBox(DmQorMail_detail::Tekst(id, tekst), DmQorMail_detail::Tekst(idTytulu, tytul), flagi);
}

// Empties only the attachment list; recipients, subject and text keep their values from the
// previous message.
void TDmQorMail::WstepnieFormatujWiadomosc()
{
    FZalaczniki.clear();
}

void TDmQorMail::UstawLogin(const QString& tekst)
{
    Login = tekst;
}

bool TDmQorMail::OdczytajKonfiguracje(bool podane)
{
    // Any value but 0 means the mail program sends with its own account, so the account fields
    // stay untouched.
    if (Uslugi().EksportPDFNaEmail() != 0)
        return true;
    if (!podane) {
        TKontoEmail konto;
        // An account stored without a login or without a password counts as none.
        bool jest =
            Uslugi().OdczytajKonfiguracjeEmail(konto) && !konto.Login.isEmpty() && !konto.Haslo.isEmpty();
        if (!jest && !BezKomunikatow) {
            TxTools::MsgBox(
                DmQorMail_detail::Tekst(QStringLiteral("TFmQorKoOdczytajstr"),
                                        QStringLiteral("Brak zapisanej konfiguracji dla poczty e-mail.")),
                DmQorMail_detail::Tekst(QStringLiteral("tajTxToolsMsgBoxstrc_str"), QStringLiteral("Uwaga")),
                48);
            // A true answer means the account has been stored, so it is read again to fill
            // `konto`, which still holds the result of the first attempt.
            if (Uslugi().PokazKonfiguracje()) {
                Uslugi().OdczytajKonfiguracjeEmail(konto);
                jest = true;
            }
        }
        if (!jest) {
            Komunikat(QStringLiteral("TDmQorMaUstawKonstr"),
                      QStringLiteral("Błąd odczytu konfiguracji dla poczty Email."),
                      QStringLiteral("KonTxToolsMsgBoxstrc_str"), QStringLiteral("Uwaga"), 48);
            // From here PobierzAdresKontrahenta returns an empty text and WyslijEmail refuses the
            // message, even if the caller ignores the false result.
            Przerwano = true;
            return false;
        }
        Login = konto.Login;
        Haslo = konto.Haslo;
        Host = konto.Host;
        Port = konto.Port;
        Uwierzytelnianie = konto.Uwierzytelnianie;
        TrybTLS = konto.TrybTLS;
        WersjaTLS = konto.WersjaTLS;
        Nadawca = konto.Nadawca;
        WysylacKopie = konto.WysylacKopie;
        AdresKopii = konto.AdresKopii;
    }
    // Applies to an account given through the setters as well.
    if (Nadawca.isEmpty())
        Nadawca = Login;
    return true;
}

// Replaces the text and adds the signature after an empty line; an empty text gives the signature
// alone. Since Tresc is rebuilt from `tekst`, a second call does not double the signature, while a
// value assigned straight to Tresc has none.
void TDmQorMail::UstawTresc(const QString& tekst)
{
    Tresc = tekst;
    const QString podpis = Uslugi().PodajPodpisEmail();
    if (!tekst.isEmpty())
        Tresc += QStringLiteral("\n\n");
    Tresc += podpis;
}

// Finds the address of contractor `id` and stores the contractor's name and id for the later note.
// An id of -1 asks the user to choose. An empty result means no address: with messages on,
// Przerwano is then set too, while in silent mode it is left alone and WyslijEmail stops at the
// empty recipients.
QString TDmQorMail::PobierzAdresKontrahenta(int id)
{
    if (Przerwano || (BezKomunikatow && id < 0))
        return QString();
    // The tests before WybierzKontrahenta keep the dialog to the -1 case with messages on. The
    // choice comes back in `id`, which the code below goes on with.
    if (id == -1 && !BezKomunikatow && !Uslugi().WybierzKontrahenta(id)) {
        Komunikat(QStringLiteral("TDmQorMaPobierzAstr"),
                  QStringLiteral("Kontrahent nie został wybrany, plik nie zostanie wysłany"),
                  QStringLiteral("rzATxToolsMsgBoxstrc_str"), QStringLiteral("UWAGA!"), 48);
        Przerwano = true;
        return QString();
    }
    QString adres;
    Uslugi().PodajKontrahenta(id, adres, NazwaOdbiorcy);
    IdKontrahenta = id;
    if (adres.trimmed().isEmpty() && !BezKomunikatow) {
        Komunikat(QStringLiteral("TDmQorMaPobierzAstr_00001"),
                  QStringLiteral("Kontrahent nie ma ustawionego adresu Email, proszę uzupełnić ten adres."),
                  QStringLiteral("rzATxToolsMsgBoxstrc_str_00001"), QStringLiteral("UWAGA!"), 48);
        // The user gets one chance to enter the address; it is then read again, and only a second
        // blank gives the message up.
        Uslugi().EdytujKontrahenta(id);
        Uslugi().PodajKontrahenta(id, adres, NazwaOdbiorcy);
        if (adres.trimmed().isEmpty()) {
            Komunikat(QStringLiteral("TDmQorMaPobierzAstr_00002"),
                      QStringLiteral("Adres Email nie został ustawiony, plik nie zostanie wysłany!"),
                      QStringLiteral("rzATxToolsMsgBoxstrc_str_00002"), QStringLiteral("UWAGA!"), 48);
            Przerwano = true;
            return QString();
        }
    }
    return adres.trimmed();
}

bool TDmQorMail::AdresyPoprawne(const QString& adresy)
{
    const QString zly = TProgramPocztowy::NiepoprawnyAdres(adresy);
    if (zly.isNull())
        return true;
    Komunikat(QStringLiteral("TDmQorMaNiepoprawnyAdres"),
              QStringLiteral("Niepoprawny adres e-mail odbiorcy: \"%1\". Email nie zostanie wysłany.").arg(zly),
              QStringLiteral("jPrTxToolsMsgBoxstrc_str_00001"), QStringLiteral("Uwaga"), 48);
    return false;
}

// Deletes the files but leaves their names in FZalaczniki, so the next message needs
// WstepnieFormatujWiadomosc first or it would refer to deleted files.
void TDmQorMail::UsunZalaczniki(const QStringList& pliki)
{
    for (const QString& plik : pliki)
        if (QFile::exists(plik))
            TPlikTymczasowy::Usun(plik);
}

// Refuses a message without recipients or with Przerwano set, then chooses the route. The mail
// program route returns at once and takes care of its own note and attachments; the SMTP route
// goes on below, with Wyslano as its result.
void TDmQorMail::WyslijEmail()
{
    if (Odbiorcy.trimmed().isEmpty() || Przerwano) {
        Komunikat(QStringLiteral("TDmQorMaWyslijEmstr"), QStringLiteral("Email nie został wysłany!"),
                  QStringLiteral("jEmTxToolsMsgBoxstrc_str"), QStringLiteral("Uwaga"), 48);
        // The refusal covers this message only; left set, the flag would block the next one too.
        Przerwano = false;
        if (UsuwacZalaczniki)
            UsunZalaczniki(FZalaczniki);
        return;
    }
    // WymusSMTP overrides the configured mail program for this module object.
    if (!WymusSMTP && Uslugi().EksportPDFNaEmail() != 0) {
        WyslijProgramemPocztowym();
        return;
    }
    Wyslano = false;
    // The copy address is joined on so that one check covers everyone who will receive the
    // message. An empty AdresKopii leaves only a trailing ';', which Adresy drops.
    if (!AdresyPoprawne(WysylacKopie ? Odbiorcy + u';' + AdresKopii : Odbiorcy))
        return;
    // The sender goes into the envelope as the recipients do, and is checked as they are.
    if (!CzyPoprawnyAdresEmail(Login.trimmed())) {
        Komunikat(QStringLiteral("TDmQorMaNiepoprawnyNadawca"),
                  QStringLiteral("Niepoprawny adres e-mail nadawcy: \"%1\". Email nie zostanie wysłany.")
                      .arg(Login.trimmed()),
                  QStringLiteral("jPrTxToolsMsgBoxstrc_str_00001"), QStringLiteral("Uwaga"), 48);
        return;
    }
    // In silent mode the send runs without a progress window and its EQORWDError reaches the
    // caller. Otherwise the user may first see the message: PokazWiadomoscEmail takes Temat and
    // Tresc by reference, so edits made there are what WyslijSMTP sends, and declining it sends
    // nothing.
    if (BezKomunikatow) {
        WyslijSMTP(nullptr);
    } else if (Uslugi().EksportEmailOknoWiadomosci() != 0 &&
               !Uslugi().PokazWiadomoscEmail(Odbiorcy, Nadawca.isEmpty() ? Login : Nadawca, FZalaczniki,
                                             Temat, Tresc)) {
        Wyslano = false;
    } else {
        try {
            WykonajZPostepem(nullptr, true, nullptr, [this](TPostep& postep) { WyslijSMTP(&postep); });
        } catch (const std::exception& blad) {
            // The progress window reports the failure; the send counts as failed.
            EMException::ShowExceptionNow(blad);
        }
    }
    if (Wyslano) {
        Komunikat(QStringLiteral("TDmQorMaWyslijEmstr_00001"), QStringLiteral("Email wysłany poprawnie."),
                  QStringLiteral("jEmTxToolsMsgBoxstrc_str_00001"), QStringLiteral("Uwaga"), 64);
        ZapiszAkcje(0);
    }
    // Runs after a failed or declined send as well, so the files are not kept for another try.
    if (UsuwacZalaczniki)
        UsunZalaczniki(FZalaczniki);
}

// Copies the fields into the client's own structures and sends in the calling thread. `postep` may
// be null; then there is no progress text and no way to interrupt.
void TDmQorMail::WyslijSMTP(TPostep* postep)
{
    Wyslano = false;
    if (postep != nullptr)
        postep->UstawTekst1(DmQorMail_detail::Tekst(QStringLiteral("WyslijEMAFmProgrUstawTek"),
                                                    QStringLiteral("Trwa wysyłanie wiadomości.")));
    TKlientSMTP::TUstawienia u;
    u.Host = Host;
    u.Port = Port;
    u.Login = Login;
    u.Haslo = Haslo;
    u.Uwierzytelnianie = Uwierzytelnianie;
    u.TrybTLS = TrybTLS;
    u.PlikCA = Ustawienia::Instalacji()->value(QStringLiteral("Instalacja/PlikCAPoczty")).toString();
    u.LimitPolaczeniaMs = LimitPolaczeniaMs;
    TKlientSMTP::TWiadomosc w;
    // The login serves as the sender's address, while Nadawca is only the name displayed beside
    // it.
    w.Nadawca = Login;
    w.NazwaNadawcy = Nadawca.isEmpty() ? Login : Nadawca;
    w.Odbiorcy = DmQorMail_detail::Adresy(Odbiorcy);
    // Copies travel as hidden recipients, so the others do not see the address in the message.
    if (WysylacKopie)
        w.KopieUkryte = DmQorMail_detail::Adresy(AdresKopii);
    w.Temat = Temat;
    w.Tresc = Tresc;
    w.Zalaczniki = FZalaczniki;
    // Whatever the client raises becomes an EQORWDError with the same text, so callers meet one
    // kind of error.
    try {
        TKlientSMTP::Wyslij(u, w, [postep] { return postep != nullptr && postep->CzyPrzerwac(); });
    } catch (const std::exception& blad) {
        throw EQORWDError(2961, nullptr, QString::fromUtf8(blad.what()));
    }
    // Reached only when Wyslij did not raise, so the flag stays false after each failure.
    Wyslano = true;
}

bool TDmQorMail::CzyWysyla() const
{
    return MTEmail->GetAlive();
}

void TDmQorMail::CzekajNaWyslanie()
{
    // The worker ends with a blocking call into this object's thread. Waiting in WaitFor straight
    // away would leave both threads waiting for each other, so events are processed until the
    // worker is done. The short sleep keeps the loop from using a whole processor core.
    while (MTEmail->GetAlive()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    MTEmail->WaitFor();
}

// Checks everything in the calling thread, where messages can be shown, then passes a copy of the
// message to the worker. Returning does not mean the message was taken: Wyslano is not set on this
// route, and only the note tells of success.
void TDmQorMail::WyslijProgramemPocztowym()
{
    // There is one thread object, and its procedure must not be replaced while it runs.
    if (MTEmail->GetAlive()) {
        Komunikat(QStringLiteral("TDmQorMaWyslijPrstr"),
                  QStringLiteral("Jednocześnie może być otwarte tylko jedno okno wysyłania wiadomości."),
                  QStringLiteral("jPrTxToolsMsgBoxstrc_str"), QStringLiteral("Uwaga"), 48);
        return;
    }
    // Shared, because the worker's procedure keeps the program alive after this method has
    // returned.
    std::shared_ptr<TProgramPocztowy> program(DmQorMail_detail::FabrykaProgramu()());
    bool gotowy = program != nullptr && program->Znajdz();
    // Here the mail program is the desktop's, reached through xdg-email: what is missing is named with the
    // package that brings it.
    if (!gotowy)
        Komunikat(
            QStringLiteral("mMaUstalSciTxToolsMsgBox"),
            QStringLiteral("Nie znaleziono polecenia xdg-email, przez które wiadomość trafia do programu "
                           "pocztowego pulpitu, Email nie zostanie wysłany! Należy zainstalować pakiet "
                           "xdg-utils (w systemie Debian: „apt-get install xdg-utils”) i wybrać domyślny "
                           "program pocztowy pulpitu."),
            QStringLiteral("mMaUstalSciTxToolsMsgBox_00001"), QStringLiteral("Uwaga"), 48);
    else
        gotowy = program->Uruchom();
    // Also reached when the program was not found, so the user then sees both messages.
    if (!gotowy) {
        Komunikat(
            QStringLiteral("TDmQorMaWyslijPrstr_00001"),
            QStringLiteral("Operacja uruchamiana programu pocztowego pulpitu została przerwana, Email nie "
                           "zostanie wysłany."),
            QStringLiteral("jPrTxToolsMsgBoxstrc_str_00001"), QStringLiteral("Uwaga"), 48);
        return;
    }
    if (!AdresyPoprawne(Odbiorcy))
        return;
    // The worker works on this copy and not on the fields, which the main thread may change
    // meanwhile; UsuwacZalaczniki is copied below for the same reason.
    TProgramPocztowy::TWiadomosc w;
    w.Odbiorcy = Odbiorcy;
    w.NazwaOdbiorcy = NazwaOdbiorcy.isEmpty() ? Odbiorcy : NazwaOdbiorcy;
    w.Temat = Temat;
    w.Tresc = Tresc;
    w.Zalaczniki = FZalaczniki;
    // The numbers cross over: setting 1 becomes route 2, with the message window, and any other
    // setting becomes route 1. ZapiszAkcje picks its text by this route number.
    const int droga = Uslugi().EksportPDFNaEmail() == 1 ? 2 : 1;
    w.OknoWiadomosci = droga == 2;
    const bool usuwac = UsuwacZalaczniki;
    MTEmail->SetProcedure([this, program, w, droga, usuwac](TMThread&) {
        if (!program->Przekaz(w))
            return;
        // The desktop's mail program returns as soon as it has the names and reads the files when its
        // window attaches or sends them: they stay until the program ends.
        if (usuwac)
            for (const QString& plik : w.Zalaczniki)
                TPlikTymczasowy::UsunPrzyZakonczeniu(plik);
        // The note goes through the one connection, which belongs to the main thread.
        QMetaObject::invokeMethod(
            this,
            [this, droga, w] {
                // ZapiszAkcje reads the fields, so they are restored from the copy first. Odbiorcy
                // keeps the added prefix afterwards, so the next message needs its recipients set
                // again.
                Odbiorcy = DmQorMail_detail::Tekst(QStringLiteral("TDmQorMaMTEmailPprotokol"),
                                                   QStringLiteral("SMTP:")) +
                           w.Odbiorcy;
                NazwaOdbiorcy = w.NazwaOdbiorcy;
                ZapiszAkcje(droga);
            },
            Qt::BlockingQueuedConnection);
    });
    // Started last, once the procedure is in place.
    MTEmail->SetAlive(true);
}

// Builds the note from the current fields, so it has to run before they are filled for another
// message, and in the thread that owns the connection.
void TDmQorMail::ZapiszAkcje(int droga)
{
    using DmQorMail_detail::Tekst;
    static const char* const znaki[] = {" Qor Eb", " O Eb", " O Eo"};
    static const char* const idy[] = {"TDmQorMaZapiszAkstr_00001", "TDmQorMaZapiszAkstr_00002",
                                      "TDmQorMaZapiszAkstr_00003"};
    // Keeps the index inside both three-entry tables; a route of 3 or -1 is noted as 0, the
    // module's own SMTP client.
    const int d = droga >= 0 && droga <= 2 ? droga : 0;
    // With the default texts, contractor 7 on route 0 gives "Odbiorca KontrId = 7 Qor Eb".
    const QString tekst =
        Tekst(QStringLiteral("TDmQorMaZapiszAkstr"), QStringLiteral("Odbiorca KontrId = ")) +
        QString::number(IdKontrahenta) + Tekst(QString::fromLatin1(idy[d]), QString::fromUtf8(znaki[d]));
    const QString dwie = QStringLiteral("  ");
    QString notatka = Tekst(QStringLiteral("TDmQorMaZapiszAkkom"), QStringLiteral("Temat: ")) + Temat + dwie;
    // The document type is left out altogether when empty, so the note has no label without a
    // value.
    if (!TypDokumentu.isEmpty())
        notatka += Tekst(QStringLiteral("TDmQorMaZapiszAkkom_00001"), QStringLiteral("TypDok: ")) +
                   TypDokumentu + dwie;
    notatka +=
        Tekst(QStringLiteral("TDmQorMaZapiszAkkom_00002"), QStringLiteral("Email: ")) + Odbiorcy + dwie;
    const QDateTime teraz = QDateTime::currentDateTime();
    notatka += Tekst(QStringLiteral("TDmQorMaZapiszAkkom_00003"), QStringLiteral("Data/czas wysłania: ")) +
               QLocale::system().toString(teraz.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               QLocale::system().toString(teraz.time(), QLocale::LongFormat);
    FBaza->RejestrujZmiane(770, tekst, 0, -1, -1, notatka);
}
