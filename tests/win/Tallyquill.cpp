// An executable that carries the version resource of tests/data/Tallyquill.rc,
// compiled by windres.
int main()
{
    return 0;
}
