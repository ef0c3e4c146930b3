// Keeps the library buildable before the pictures exist.
