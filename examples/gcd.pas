{ Euclid's algorithm for the greatest common divisor:
  gcd(a, b) = gcd(b, a mod b), and gcd(a, 0) = a. }
program gcd;
var
  a, b, r: integer;
begin
  a := 84;
  b := 36;
  write('gcd(', a, ', ', b, ') = ');
  while b <> 0 do
  begin
    r := a mod b;                   { the remainder }
    a := b;
    b := r;
  end;
  writeln(a);
end.
