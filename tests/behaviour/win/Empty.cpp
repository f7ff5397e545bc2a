// A program that is there only for its version resource.
int main()
{
    return 0;
}
