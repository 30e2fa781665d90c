#pragma once

// The contractor window's dialogs: parameter choice, FTP password, payer's contractors, registration numbers,
// shop users, and the contractor parameter list window. The contractor windows' start-up calls it.
void ZarejestrujDialogiKontrahenta();
