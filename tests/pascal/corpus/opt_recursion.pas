{ optional: recursion: factorial, Fibonacci, Euclid; a runtime error deep inside names its own line. }
program opt_recursion;
var i: integer;

function fact(n: integer): integer;
begin
  if n <= 1 then fact := 1
  else fact := n * fact(n - 1)
end;

function fib(n: integer): integer;
begin
  if n < 2 then fib := n
  else fib := fib(n - 1) + fib(n - 2)
end;

function gcd(a, b: integer): integer;
begin
  if b = 0 then gcd := a else gcd := gcd(b, a mod b)
end;

begin
  for i := 0 to 10 do write(fib(i), ' ');
  writeln;
  writeln(gcd(84, 36), ' ', gcd(17, 5));
  for i := 10 to 13 do
    writeln(i, '! = ', fact(i));
end.
