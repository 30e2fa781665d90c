#pragma once

// Installs the users' windows: the role and user list windows, and the user list behind the contractor
// window's choice of its employee's user.
void ZarejestrujOknaUzytkownikow();
