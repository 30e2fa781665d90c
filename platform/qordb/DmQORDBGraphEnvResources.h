#pragma once

#include <QString>
#include <functional>

class QWidget;

// Process-wide resources of the automatic log-out. The log-out itself is
// not part of this system, so none is ever in progress and every modal
// window may show at once; the hooks exist so that windows bracket their
// modal shows as the suite's windows do, and the windows shown modally
// keep their answers here for a log-out to ask. Main thread only.
class TDmQORDBGraphEnvResources
{
public:
    using TZdarzenie = std::function<void()>;
    using TObslugaMsgBox = std::function<int(const QString& tekst, const QString& tytul, int flagi)>;

    static void CreateGlobalResources();
    static void DestroyGlobalResources();

    static bool AutoLogoutInProgress() { return false; }
    // False would mean: do not show the window now.
    static bool WaitForAppRestoreBeforeShowingModalForm(QWidget* okno, const TZdarzenie& poPrzywroceniu);
    // What a modal window answers the log-out service while it shows.
    struct TOknoModalne {
        // Whether the service may close the window.
        std::function<void(bool& mozna)> MoznaZamknac;
        // Closes the window now, when it lets the service; whether it closed.
        std::function<void(bool& zamknieto)> ZamknijTeraz;
        // Whether it is the program's active window, and whether it is in front of the screen.
        std::function<void(bool& aktywne, bool& naWierzchu)> GdzieJest;
        // Brings the window in front of the screen.
        std::function<void()> NaWierzch;
    };
    // The window's answers stay with the service until OnModalFormHide.
    static void OnModalFormShow(QWidget* okno, TOknoModalne odpowiedzi);
    static void OnModalFormHide(QWidget* okno);
    // The answers of a window shown modally now; none before it shows and after it hid.
    static const TOknoModalne* OknoModalne(const QWidget* okno);
    static void OnAnyUserActivity();
    static void BeginMsgBoxSynchronizationForCurrentThread(const TObslugaMsgBox& obsluga);
    static void EndMsgBoxSynchronizationForCurrentThread();
};
