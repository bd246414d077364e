{ Real variables: a literal, / of a real by an integer, and :0:2. }
program reals_first;
var x, y: real;
begin
  x := 1.5;
  y := x / 2;
  writeln(y:0:2);
end.
