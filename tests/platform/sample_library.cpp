// Gives the library test one function to find and one whose lookup must fail.
extern "C" int Answer() { return 42; }
extern "C" int NotExported() { return 0; }
