{ Reals in routines: a real function, value and var parameters, an integer passed for a real
  parameter, a real function's result read through its name. }
program reals_routines;
var a, b, c: real;
  n: integer;

function average(x, y: real): real;
begin
  average := (x + y) / 2;
end;

procedure swap(var p, q: real);
var t: real;
begin
  t := p;
  p := q;
  q := t;
end;

function power(x: real; k: integer): real;
var i: integer;
begin
  result := 1;
  for i := 1 to k do
    result := result * x;
end;

function biggest(x, y, z: real): real;
begin
  biggest := x;
  if y > biggest then
    biggest := y;
  if z > biggest then
    biggest := z;
end;

begin
  a := 2.5;
  b := 4;
  n := 3;
  c := average(a, n);
  writeln(c:0:3, ' ', average(1, 2), ' ', average(a, b):6:2);
  swap(a, b);
  writeln(a:0:1, ' ', b:0:1);
  writeln(power(1.5, 10):0:4, ' ', power(2, n), ' ', power(0.1, 3));
  writeln(biggest(1.5, -2, 1.25):0:2);
end.
