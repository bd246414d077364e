{ Precedence of + - * div mod, unary minus, parentheses. }
program arith;
var a, b, c: integer;
begin
  a := 7; b := 3; c := -2;
  writeln(a + b * c);
  writeln((a + b) * c);
  writeln(a - b - c);
  writeln(a - (b - c));
  writeln(-a + b);
  writeln(-(a + b));
  writeln(- - a);
  writeln(a * -b);
  writeln(a div b * b + a mod b);
  writeln(a * b div 2 mod 4);
  writeln(2 * 3 + 4 * 5 - 6 div 2);
  writeln(a*b-c*(a-b*(c+a)));
  c := a;
  c := c * c - c;
  writeln(c);
end.
