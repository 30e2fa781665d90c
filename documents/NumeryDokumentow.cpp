/*
 * Registers, once per process, how the numbering module is made and destroyed, then asks the
 * configuration module for it.
 */
#include "documents/NumeryDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORNumeryDokumentow.h"

#include <mutex>

TDmQORNumeryDokumentow* PodajNumeryDokumentow(TDmQORWDWykazy* wykazy)
{
    static std::once_flag zarejestrowano;
    std::call_once(zarejestrowano, [] {
        TDmQORWDWykazy::TRejestracjaPomocnika r;
        // Ownership is released into a void pointer, so the deleter below must cast back to the
        // same type.
        r.Utworz = [](TDmQORWDWykazy& w) -> void* {
            return TDmQORWDBase::Utworz<TDmQORNumeryDokumentow>(nullptr, &w).release();
        };
        r.Usun = [](void* p) { TDmQORWDBase::TUsuwacz()(static_cast<TDmQORNumeryDokumentow*>(p)); };
        TDmQORWDWykazy::ZarejestrujPomocnika(pwNumeryDokumentow, std::move(r));
    });
    return wykazy->PodajNumeryDokumentow();
}
