/*
 * Runs a wait between the hooks its thread registered; the pointer is per thread and not owned, so
 * the object must outlive its registration.
 */
#include "platform/korvel/OczekiwanieNaOperatora.h"

namespace OczekiwanieNaOperatora_detail
{
thread_local TOczekiwanieNaOperatora::TPrzerwa* Biezaca = nullptr;
} // namespace OczekiwanieNaOperatora_detail

using namespace OczekiwanieNaOperatora_detail;

TOczekiwanieNaOperatora::TPrzerwa::~TPrzerwa() = default;

TOczekiwanieNaOperatora::TPrzerwa* TOczekiwanieNaOperatora::Ustaw(TPrzerwa* przerwa)
{
    TPrzerwa* poprzednia = Biezaca;
    Biezaca = przerwa;
    return poprzednia;
}

void TOczekiwanieNaOperatora::Czekaj(const std::function<void()>& oczekiwanie)
{
    // Read once, so Przed and Po reach the same object even if the wait calls Ustaw.
    TPrzerwa* przerwa = Biezaca;
    const bool wstrzymano = przerwa != nullptr && przerwa->Przed();
    try {
        oczekiwanie();
    } catch (...) {
        if (wstrzymano) {
            try {
                przerwa->Po();
            } catch (...) {
                // The answer's own error is the one the caller must see.
            }
        }
        throw;
    }
    // Stands outside the try, so an error from Po reaches the caller without Po running twice.
    if (wstrzymano)
        przerwa->Po();
}
