{ The sieve of Eratosthenes: cross out the multiples of each prime;
  the numbers never crossed out are the primes. }
program sieve;
const
  n = 20;
var
  crossed: array[2..n] of boolean;
  i, j: integer;
begin
  for i := 2 to n do
    crossed[i] := false;
  i := 2;
  while i * i <= n do
  begin
    if not crossed[i] then
    begin
      j := i * i;                   { smaller multiples are crossed already }
      while j <= n do
      begin
        crossed[j] := true;
        j := j + i;
      end;
    end;
    i := i + 1;
  end;
  for i := 2 to n do
    if not crossed[i] then
      write(i:3);
  writeln;
end.
