// Carries a shared precompiled header; the other targets reuse it.
