{ Real constants: each kept in the type Free Pascal gives it (9.81 an extended, 0.5 a single, 1 / 3 a double), and arithmetic with them. }
program reals_constants;
const g = 9.81; h = 0.5; n = 4; third = 1 / 3; big = 1e20;
var x: real;
begin
  x := g * n;
  writeln(g, ' ', h, ' ', third, ' ', big, ' ', x, ' ', g * h, ' ', -g);
  writeln(x:0:3, h * n);
end.
