{ high and low of arrays, strings, types and variables. }
program high_low;
var a: array[1..6] of integer;
    m: array[-2..2, 0..3] of integer;
    s: string;
    i, sum: integer;
    big: int64;
    c: char;
    b: boolean;
begin
  for i := low(a) to high(a) do
    a[i] := i * i;
  sum := 0;
  for i := high(a) downto low(a) do
    sum := sum + a[i];
  writeln('sum ', sum, ' of ', high(a) - low(a) + 1, ' squares');
  writeln(low(m), ' ', high(m), ' ', low(s), ' ', high(s));
  writeln(low(integer), ' ', high(integer));
  writeln(low(longint), ' ', high(longint));
  writeln(low(int64), ' ', high(int64));
  writeln(ord(low(char)), ' ', ord(high(char)), ' ', low(boolean), ' ', high(boolean));
  writeln(high(i), ' ', low(big), ' ', ord(high(c)), ' ', high(b));
  big := high(integer);
  big := big + 1;
  writeln(big);
end.
