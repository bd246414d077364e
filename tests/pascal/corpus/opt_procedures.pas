{ optional: procedures and functions with value and var parameters. }
program opt_procedures;
var a, b: integer;

procedure swap(var x, y: integer);
var t: integer;
begin
  t := x;
  x := y;
  y := t
end;

function max2(x, y: integer): integer;
begin
  if x > y then max2 := x else max2 := y
end;

procedure show(n: integer);
begin
  n := n * 2;
  writeln('twice: ', n)
end;

begin
  a := 3; b := 8;
  swap(a, b);
  writeln(a, ' ', b);
  writeln(max2(a, b), ' ', max2(-1, -5));
  show(a);
  writeln(a);
end.
