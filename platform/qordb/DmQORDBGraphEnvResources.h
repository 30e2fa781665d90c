#pragma once

#include <QString>
#include <functional>

class QWidget;

// Process-wide resources of the automatic log-out. The log-out itself is
// not part of this system, so none is ever in progress and every modal
// window may show at once; the hooks exist so that windows bracket their
// modal shows as the suite's windows do.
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
    static void OnModalFormShow(QWidget* okno, const TZdarzenie& przedPokazaniem,
                                const TZdarzenie& poPokazaniu, const TZdarzenie& przedUkryciem,
                                const TZdarzenie& poUkryciu);
    static void OnModalFormHide(QWidget* okno);
    static void OnAnyUserActivity();
    static void BeginMsgBoxSynchronizationForCurrentThread(const TObslugaMsgBox& obsluga);
    static void EndMsgBoxSynchronizationForCurrentThread();
};
